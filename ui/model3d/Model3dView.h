#pragma once

#include "solidplan/SolidMesh.h"
#include "ui/model3d/ModelScene.h"
#include "ui/model3d/SolidExport.h"
#include "ui/shell/ChildView.h"

#include <QFutureWatcher>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class CPrintService;
class CSolidExportDlg;
class CStrengthPanel;
class QCheckBox;
class QAction;
class QLabel;
class QVBoxLayout;

// The 3-D model window: the document's propeller as File > Export 3-D
// Model... makes it with the document's choice (SolidChoiceOf: the report's
// blade and NACA 4412 until one is made), meshed as its STL is, in a Qt 3D
// view the mouse turns (right button, about the model's centre), moves (left
// button) and zooms (wheel). "Options..." above it opens the export's options
// dialog; what it takes becomes the document's choice, for the export too.
// Every recompute and every new choice makes the model afresh, on a worker
// thread so that the window never waits for the kernel (one that comes while
// a model is being made asks for one more, made from the document as it then
// is); a case whose model cannot be made shows why instead, and a choice
// whose model cannot be made shows why beside the last model made. Its
// printing is the blade template, as the blade window's. The camera the user
// turned and zoomed stays across the window's models (FrameModel says when
// the view is framed anew). On a display without OpenGL (the offscreen
// platform) the model is made and kept, and the camera moved, all the same,
// only not drawn. The view is Qt 3D's, in the scene module (ModelScene.h):
// where that cannot be loaded, the window says so in place of the model.
// Below the model, the strength of its blade in the chosen material
// (CStrengthPanel), by which the model can be coloured: red where the blade
// breaks, yellow short of the margin, green where it holds it.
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

    // The document's choice changed: the model is made anew with it.
    void OnSolidChoiceChanged();
    // "Options...": the options dialog, window-modal, proposing the
    // document's choice; OK makes its choice the document's. Null without a
    // document.
    CSolidExportDlg* OpenOptions();
    QAction* OptionsAction() const { return m_optionsAction; }

    // The model shown: its mesh (empty when it could not be made) and why not.
    const SolidMesh& Mesh() const { return m_mesh; }
    const std::string& Problem() const { return m_problem; }
    // How many models were made and shown.
    int Builds() const { return m_builds; }
    // A model is being made; Mesh and Problem are the last one's.
    bool Building() const { return m_building; }
    // The blade and options the last model finished was asked for.
    const SolidExportChoice& BuiltChoice() const { return m_builtChoice; }
    // The line above the model: the choice, or why there is no model.
    QString StatusText() const;
    // The strength of the model's blade, and the colours of the model's
    // vertices by its safety factor (empty while the model is not coloured).
    CStrengthPanel* Strength() const { return m_strength; }
    QCheckBox* ColourBySafetyBox() const { return m_colourBySafety; }
    const std::vector<float>& Colours() const { return m_colours; }
    // Null where nothing is drawn.
    Qt3DExtras::Qt3DWindow* View3d() const { return m_scene ? m_scene->Window() : nullptr; }
    // The camera the model is seen by: the view's, or where nothing is drawn
    // one of the window's own, moved as the view's would be; null without a scene.
    Qt3DRender::QCamera* Camera() const { return m_scene ? m_scene->Camera() : nullptr; }

    QSize sizeHint() const override { return {640, 480}; }

signals:
    // A model (or why there is none) was made and is shown.
    void ModelShown();

private:
    struct Built {
        SolidMesh mesh;
        std::string problem;
    };
    // Why a model is made: a failed model of a new choice leaves the last
    // model in view, one of a changed case does not (it is another propeller).
    enum class Cause { recompute, choice };

    void Rebuild(Cause cause);
    void StartBuild();
    void OnBuilt();
    void ShowMesh();
    void JudgeShownBlade();
    void FrameModel();

    CTavrinDoc* m_document;
    CPrintService& m_printing;
    SolidMesh m_mesh;
    std::string m_problem;
    int m_builds = 0;
    QFutureWatcher<Built> m_watcher;
    bool m_building = false;  // from the start of a model until it is shown
    bool m_rebuildPending = false;
    Cause m_cause = Cause::recompute;         // of the model being made
    Cause m_pendingCause = Cause::recompute;  // of the next one
    bool m_keptLastModel = false;  // the last choice's model failed; the one before stays
    SolidExportChoice m_buildingChoice;
    std::string m_buildingSummary;
    SolidExportChoice m_builtChoice;
    QLabel* m_status = nullptr;
    QCheckBox* m_colourBySafety = nullptr;
    CStrengthPanel* m_strength = nullptr;
    std::vector<float> m_colours;
    QAction* m_optionsAction = nullptr;
    std::unique_ptr<CModelScene> m_scene;  // null when the scene module cannot be loaded
    std::string m_sceneProblem;            // why not
    // The radius of the model the camera was last framed for, mm; 0 before
    // the window's first model.
    float m_framedRadius = 0.0f;
};
