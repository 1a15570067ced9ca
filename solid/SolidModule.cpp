// The solid module's entry point: the kernel's functions behind the front
// ends' solidplan/SolidKernel.h, which loads this module on first use.

#include "solid/PropellerSolid.h"
#include "solid/SolidFiles.h"
#include "solidplan/SolidModuleTable.h"

namespace {

CPropellerSolid Build(const PropellerOrder& order)
{
    return BuildPropellerSolid(order.blade, order.blades, order.options);
}

bool WriteFile(const PropellerOrder& order, SolidFileFormat format, double tolerance,
               const std::string& path)
{
    return WriteSolidFile(Build(order), path, format, tolerance);
}

std::string FileBytes(const PropellerOrder& order, SolidFileFormat format, double tolerance)
{
    return SolidFileBytes(Build(order), format, tolerance);
}

SolidMesh Mesh(const PropellerOrder& order, double tolerance)
{
    return MeshOfSolid(Build(order), tolerance);
}

constexpr SolidModuleTable kTable{kSolidModuleVersion, sizeof(PropellerOrder), sizeof(SolidMesh),
                                  &WriteFile, &FileBytes, &Mesh};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SolidModuleTable* tavra_solid_module_table()
{
    return &kTable;
}
