#pragma once

#include "solid/SolidMesh.h"
#include "ui/shell/ChildView.h"

#include <QFutureWatcher>
#include <QWidget>

#include <string>

class CPrintService;
class QLabel;
class QVBoxLayout;
namespace Qt3DCore {
class QEntity;
}
namespace Qt3DExtras {
class Qt3DWindow;
}

// The 3-D model window: the document's propeller as `tavra-cli solid` makes
// it with its defaults (the report's blade, NACA 4412), meshed as its STL is,
// in a Qt 3D view the mouse turns (right button, about the model's centre),
// moves (left button) and zooms (wheel). Every
// recompute makes the model afresh, on a worker thread so that the window
// never waits for the kernel (a recompute that comes while a model is being
// made asks for one more, made from the document as it then is); a case
// whose model cannot be made shows why instead. Its printing is the blade template, as the blade window's.
// On a display without OpenGL (the offscreen platform) the model is made
// and kept all the same, only not drawn.
class CModel3dView : public QWidget, public CChildView {
    Q_OBJECT
public:
    // The view's mesh tolerance, mm: coarser than the STL's default, for a
    // window that follows every recompute.
    static constexpr double kViewTolerance = 0.2;

    CModel3dView(CTavrinDoc& document, CPrintService& printing, QWidget* parent = nullptr);
    ~CModel3dView() override;

    // CChildView
    QWidget* Widget() override { return this; }
    CTavrinDoc* GetDocument() const override { return m_document; }
    void DetachFromDocument() override;
    Kind ViewKind() const override { return Kind::Model3d; }
    CChildView* NewViewOf(CTavrinDoc& document, CShell& shell) const override;
    std::string TitleSuffix() const override { return " - 3-D Model"; }
    void OnUpdate(CDocumentView* sender) override;
    bool OnFilePrint() override;
    void OnFilePrintPreview() override;

    // The model shown: its mesh (empty when it could not be made) and why not.
    const SolidMesh& Mesh() const { return m_mesh; }
    const std::string& Problem() const { return m_problem; }
    // How many models were made and shown.
    int Builds() const { return m_builds; }
    // A model is being made; Mesh and Problem are the last one's.
    bool Building() const { return m_building; }
    // Null where nothing is drawn.
    Qt3DExtras::Qt3DWindow* View3d() const { return m_window; }

    QSize sizeHint() const override { return {640, 480}; }

signals:
    // A model (or why there is none) was made and is shown.
    void ModelShown();

private:
    struct Built {
        SolidMesh mesh;
        std::string problem;
    };

    void Rebuild();
    void StartBuild();
    void OnBuilt();
    void ShowMesh();

    CTavrinDoc* m_document;
    CPrintService& m_printing;
    SolidMesh m_mesh;
    std::string m_problem;
    int m_builds = 0;
    QFutureWatcher<Built> m_watcher;
    bool m_building = false;  // from the start of a model until it is shown
    bool m_rebuildPending = false;
    QLabel* m_status = nullptr;
    Qt3DExtras::Qt3DWindow* m_window = nullptr;
    Qt3DCore::QEntity* m_root = nullptr;
    Qt3DCore::QEntity* m_model = nullptr;
};
