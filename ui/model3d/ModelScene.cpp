#include "ui/model3d/ModelScene.h"

#include "io/ProgramModule.h"
#include "ui/model3d/SceneModuleTable.h"

std::unique_ptr<CModelScene> NewModelScene(QWidget* parent, bool drawn)
{
    // Loaded once; a failed load is tried again by the next window.
    static const SceneModuleTable& table =
        LoadModuleTable(kSceneModuleFile, kSceneModuleEntry, &IsThisBuildsTable);
    return std::unique_ptr<CModelScene>(table.newScene(parent, drawn));
}
