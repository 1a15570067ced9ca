#include "solidplan/SolidKernel.h"

#include "io/ProgramModule.h"
#include "solidplan/SolidError.h"
#include "solidplan/SolidModuleTable.h"

namespace {

const SolidModuleTable& LoadTable()
{
    try {
        return LoadModuleTable(kSolidModuleFile, kSolidModuleEntry, &IsThisBuildsTable);
    } catch (const CProgramModuleError& error) {
        throw CSolidModelError(error.what());
    }
}

// Loaded once, on first use, by whichever thread comes first; a failed load
// is tried again by the next call.
const SolidModuleTable& Kernel()
{
    static const SolidModuleTable& table = LoadTable();
    return table;
}

}  // namespace

bool WritePropellerFile(const PropellerOrder& order, SolidFileFormat format, double tolerance,
                        const std::string& path)
{
    return Kernel().writeFile(order, format, tolerance, path);
}

std::string PropellerFileBytes(const PropellerOrder& order, SolidFileFormat format,
                               double tolerance)
{
    return Kernel().fileBytes(order, format, tolerance);
}

SolidMesh PropellerMesh(const PropellerOrder& order, double tolerance)
{
    return Kernel().mesh(order, tolerance);
}
