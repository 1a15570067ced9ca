#pragma once

#include "solidplan/SolidKernel.h"

#include <cstddef>

// The solid module's one entry point: a table of the kernel's functions,
// which SolidKernel.h's functions call through. The module and the programs
// are built together; the layout fields tell a module of another build,
// whose types may differ, from the right one.
struct SolidModuleTable {
    int version;
    std::size_t orderSize;
    std::size_t meshSize;
    decltype(&WritePropellerFile) writeFile;
    decltype(&PropellerFileBytes) fileBytes;
    decltype(&PropellerMesh) mesh;
};

inline constexpr int kSolidModuleVersion = 2;
inline constexpr const char* kSolidModuleFile = "tavra-solid.so";
inline constexpr const char* kSolidModuleEntry = "tavra_solid_module_table";

// The table this build's module gives.
inline bool IsThisBuildsTable(const SolidModuleTable& table)
{
    return table.version == kSolidModuleVersion && table.orderSize == sizeof(PropellerOrder) &&
           table.meshSize == sizeof(SolidMesh);
}
