#pragma once

#include "solidplan/SolidMesh.h"

#include <memory>
#include <vector>

class QWidget;
namespace Qt3DExtras {
class Qt3DWindow;
}
namespace Qt3DRender {
class QCamera;
}

// The 3-D model window's view of its model: the mesh lit and shaded, turned
// and zoomed by the mouse about a camera. It is drawn by Qt 3D, in Tavra's
// scene module (ui/scene3d/), which the application loads when a 3-D model
// window first opens, so that one that opens none never loads Qt 3D.
class CModelScene {
public:
    virtual ~CModelScene() = default;

    // The widget that draws the scene, for the window's layout; null where
    // nothing is drawn.
    virtual QWidget* Widget() = 0;
    // The mesh in view, in place of the one before; an empty one empties it.
    // With colours (red, green, blue from 0 to 1 for every vertex) it is
    // painted by them, without in the wood colour of the model.
    virtual void Show(const SolidMesh& mesh, const std::vector<float>& colours) = 0;
    // Points the camera at a model of the given radius about the axis (mm):
    // from ahead and to one side, the whole disc in view.
    virtual void Frame(float radius) = 0;
    virtual Qt3DRender::QCamera* Camera() = 0;
    // Null where nothing is drawn.
    virtual Qt3DExtras::Qt3DWindow* Window() = 0;
};

// The scene of a window (parent): drawn, or where the platform has no OpenGL
// (offscreen) only kept, its camera moved all the same. Throws
// CProgramModuleError (io/ProgramModule.h) when the scene module cannot be
// loaded or is of another build.
std::unique_ptr<CModelScene> NewModelScene(QWidget* parent, bool drawn);
