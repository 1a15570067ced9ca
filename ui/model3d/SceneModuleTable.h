#pragma once

#include "ui/model3d/ModelScene.h"

#include <cstddef>

// The scene module's one entry point, as the solid module's
// (solidplan/SolidModuleTable.h): the version and the layout of what it is
// given tell a module of another build from the right one.
struct SceneModuleTable {
    int version;
    std::size_t meshSize;
    CModelScene* (*newScene)(QWidget* parent, bool drawn);
};

inline constexpr int kSceneModuleVersion = 2;
inline constexpr const char* kSceneModuleFile = "tavra-scene3d.so";
inline constexpr const char* kSceneModuleEntry = "tavra_scene_module_table";

inline bool IsThisBuildsTable(const SceneModuleTable& table)
{
    return table.version == kSceneModuleVersion && table.meshSize == sizeof(SolidMesh);
}
