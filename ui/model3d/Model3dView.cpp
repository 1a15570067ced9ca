#include "ui/model3d/Model3dView.h"

#include "export/BladeToJudge.h"
#include "export/DocumentOptimum.h"
#include "optimum/OptimumBlade.h"
#include "ui/strength/SafetyColours.h"
#include "ui/strength/StrengthPanel.h"
#include "ui/optimum/OptimumLimitsDlg.h"

#include "document/TavrinDoc.h"
#include "io/ProgramModule.h"
#include "solidplan/SolidKernel.h"
#include "solidplan/SolidSize.h"
#include "solidplan/SolidError.h"
#include "text/Refusal.h"
#include "ui/model3d/SolidChoices.h"
#include "ui/model3d/SolidExport.h"
#include "ui/model3d/SolidExportDlg.h"
#include "ui/printing/PrintService.h"
#include "ui/printing/TemplatePrinting.h"
#include "ui/shell/Shell.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QTimer>
#include <QHBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <cmath>
#include <cstring>
#include <malloc.h>
#include <stdexcept>

CModel3dView::CModel3dView(CTavrinDoc& document, CPrintService& printing, QWidget* parent)
    : QWidget(parent), m_document(&document), m_printing(printing)
{
    m_document->AddView(this);
    setObjectName(QStringLiteral("model3d"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_optionsAction = new QAction(tr("&Options..."), this);
    m_optionsAction->setObjectName(QStringLiteral("model3dOptions"));
    m_optionsAction->setIconText(tr("Options..."));  // the button keeps the dots: it opens a dialog
    m_optionsAction->setToolTip(tr("Choose the blade, the section, the hub and the rotation, "
                                   "as File > Export 3-D Model... does"));
    connect(m_optionsAction, &QAction::triggered, this, [this] { OpenOptions(); });
    auto* options = new QToolButton(this);
    options->setDefaultAction(m_optionsAction);
    // The optimum blade's limits are the document's, shared with its
    // optimum-blade window.
    auto* limits = new QToolButton(this);
    limits->setObjectName(QStringLiteral("model3dOptimumLimits"));
    limits->setText(tr("Optimum Limits..."));
    limits->setToolTip(tr("The least thickness, chord and safety factor of the buildable "
                          "optimum blade, its material and hub radius"));
    connect(limits, &QToolButton::clicked, this, [this] {
        if (m_document != nullptr)
            OpenOptimumLimits(*m_document, this);
    });
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("model3dStatus"));
    m_status->setWordWrap(true);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    m_colourBySafety = new QCheckBox(tr("Colour by &safety factor"), this);
    m_colourBySafety->setToolTip(tr("Red where the blade breaks, yellow short of a safety factor "
                                    "of 2, green where it keeps it; the hub grey"));
    bar->addWidget(options, 0, Qt::AlignTop);
    bar->addWidget(limits, 0, Qt::AlignTop);
    bar->addWidget(m_status, 1);
    bar->addWidget(m_colourBySafety, 0, Qt::AlignTop);
    layout->addLayout(bar);
    m_strength = new CStrengthPanel(this);
    connect(m_colourBySafety, &QCheckBox::toggled, this, [this] { ShowMesh(); });
    connect(m_strength, &CStrengthPanel::Judgement, this, [this] {
        if (m_colourBySafety->isChecked())
            ShowMesh();
    });
    // Qt 3D needs OpenGL, which the offscreen platform has not.
    try {
        m_scene = NewModelScene(this, QGuiApplication::platformName() != QLatin1String("offscreen"));
    } catch (const CProgramModuleError& error) {
        m_sceneProblem = error.what();
    }
    if (m_scene && m_scene->Widget())
        layout->addWidget(m_scene->Widget(), 3);
    else
        layout->addStretch(3);
    layout->addWidget(m_strength, 2);
    connect(&m_watcher, &QFutureWatcher<Built>::finished, this, &CModel3dView::OnBuilt);
    Rebuild(Cause::recompute);
}

CModel3dView::~CModel3dView()
{
    DetachFromDocument();
    // A model being made finishes on its own; nothing here waits for it.
    m_watcher.disconnect(this);
    // The kernel's and Qt 3D's heap, freed as the window and its scene go,
    // stays in the C library's pools of the threads that used it (the
    // worker's and the renderer's) until it is handed back: once the widgets
    // are gone, after this event, give back what is free. The libraries'
    // code stays mapped (shared and clean), as the modules are never unloaded.
    QTimer::singleShot(0, qApp, [] { malloc_trim(0); });
}

void CModel3dView::DetachFromDocument()
{
    if (m_document != nullptr)
        m_document->RemoveView(this);
    m_document = nullptr;
}

CChildView* CModel3dView::NewViewOf(CTavrinDoc& document, CShell& shell) const
{
    return new CModel3dView(document, shell.Printing());
}

void CModel3dView::OnUpdate(CDocumentView*)
{
    Rebuild(Cause::recompute);
}

void CModel3dView::OnSolidChoiceChanged()
{
    Rebuild(Cause::choice);
}

CSolidExportDlg* CModel3dView::OpenOptions()
{
    if (m_document == nullptr)
        return nullptr;
    auto* dialog = new CSolidExportDlg(m_document->m_case.m_diameter * 1000.0, SolidChoiceOf(*m_document),
                                       CSolidExportDlg::Purpose::model3dWindow, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (m_document != nullptr && dialog->Chosen())
            SetSolidChoice(*m_document, *dialog->Chosen());
    });
    dialog->open();
    return dialog;
}

void CModel3dView::Rebuild(Cause cause)
{
    if (m_document == nullptr)
        return;
    // A changed case among the requests waiting makes the next model one of a changed case.
    if (m_rebuildPending && m_pendingCause == Cause::recompute)
        cause = Cause::recompute;
    m_pendingCause = cause;
    if (m_building) {
        m_rebuildPending = true;
        return;
    }
    StartBuild();
}

void CModel3dView::StartBuild()
{
    m_rebuildPending = false;
    m_building = true;
    m_cause = m_pendingCause;
    // The worker gets copies only: the document may change or go meanwhile.
    m_buildingChoice = SolidChoiceOf(*m_document);
    m_buildingSummary = SolidChoiceSummary(m_buildingChoice, m_document->m_case.m_diameter * 1000.0);
    const std::uint32_t blades = m_document->m_case.m_numBlades;
    std::optional<BladeDescription> blade;
    std::string problem;
    try {
        blade = ChosenBlade(*m_document, m_buildingChoice.optimumBlade);
    } catch (const std::exception& error) {
        problem = ShownMessage(error);
    }
    m_status->setText(tr("Making the model..."));
    m_watcher.setFuture(QtConcurrent::run([blade, blades, problem, options = ChosenSolidOptions(*m_document, m_buildingChoice)]() {
        Built built{{}, problem};
        if (!blade)
            return built;
        try {
            const PropellerOrder order{*blade, blades, options};
            // Refused before the kernel starts: a model beyond the memory limit.
            if (const std::optional<std::string> tooLarge = WhySolidTooLarge(order, kViewTolerance)) {
                built.problem = *tooLarge;
                return built;
            }
            built.mesh = PropellerMesh(order, kViewTolerance);
        } catch (const std::exception& error) {
            built.mesh = {};
            built.problem = ShownMessage(error);
        }
        return built;
    }));
}

void CModel3dView::OnBuilt()
{
    if (m_rebuildPending && m_document != nullptr) {
        // The document changed while this one was made; the model shown is
        // older than this one's case when this one was a recompute's.
        if (m_cause == Cause::recompute)
            m_pendingCause = Cause::recompute;
        StartBuild();
        return;
    }
    Built built = m_watcher.result();
    m_building = false;
    ++m_builds;
    m_builtChoice = m_buildingChoice;
    m_keptLastModel = !built.problem.empty() && m_cause == Cause::choice && !m_mesh.triangles.empty();
    m_problem = std::move(built.problem);
    if (!m_keptLastModel) {
        m_mesh = std::move(built.mesh);
        JudgeShownBlade();  // shows the mesh, coloured by the new judgement where asked
        FrameModel();
    }
    m_status->setText(StatusText());
    emit ModelShown();
}

QString CModel3dView::StatusText() const
{
    if (m_building)
        return tr("Making the model...");
    if (!m_sceneProblem.empty())
        return QString::fromStdString(m_sceneProblem);
    if (m_problem.empty())
        return QString::fromStdString(m_buildingSummary) +
               tr(", as File > Export 3-D Model... makes it. Turn it with the right mouse button, "
                  "move it with the left, zoom with the wheel.");
    if (m_keptLastModel)
        return QString::fromStdString(m_problem) + tr(" The model before these options stays in view.");
    return QString::fromStdString(m_problem);
}

void CModel3dView::ShowMesh()
{
    m_colours.clear();
    const auto& blade = m_strength->Blade();
    const auto& judged = m_strength->Judged();
    if (m_colourBySafety->isChecked() && blade && judged)
        m_colours = SafetyFactorColours(m_mesh.positions, blade->blade, *judged, m_strength->Margin());
    if (m_scene)
        m_scene->Show(m_mesh, m_colours);
}

void CModel3dView::JudgeShownBlade()
{
    if (m_document == nullptr || !m_problem.empty()) {
        m_strength->ShowRefusal(m_problem);
        ShowMesh();
        return;
    }
    try {
        const SolidOptions& options = m_builtChoice.options;
        const std::optional<BuildableLimits>& limits = OptimumLimitsOf(*m_document).limits;
        if (m_builtChoice.optimumBlade && limits && limits->material)
            m_strength->ChooseMaterial(limits->material->name);
        m_strength->ShowBlade(m_builtChoice.optimumBlade
                                  ? OptimumBladeToJudge(DocumentOptimumBlade(*m_document), limits,
                                                        options)
                                  : DesignedBladeToJudge(*m_document, options));
    } catch (const std::invalid_argument& refusal) {  // Refusal, and the analysis' own
        m_strength->ShowRefusal(refusal.what());
    }
    ShowMesh();
}

void CModel3dView::FrameModel()
{
    if (m_mesh.triangles.empty())
        return;  // no model, nothing to frame; the camera waits for the next one
    float radius = 1.0f;
    for (std::size_t i = 0; i + 2 < m_mesh.positions.size(); i += 3)
        radius = std::max(radius, std::hypot(m_mesh.positions[i], m_mesh.positions[i + 1]));
    // The user's camera stays for every model of about the size it was
    // framed for, whatever was changed: where he turned and zoomed to is
    // what he wants to see of the next one. Only the window's first model,
    // and a model more than twice or less than a quarter of the radius the
    // camera was framed for, are framed anew: from the framing's distance
    // (3.5 radii) a model twice as large no longer fits the view at all, and
    // a camera zoomed in on the hub would be inside its blades; one a quarter
    // as large is a speck, and the clipping planes were set for the old size.
    const bool first = m_framedRadius == 0.0f;
    if (!first && radius <= 2.0f * m_framedRadius && radius >= 0.25f * m_framedRadius)
        return;
    m_framedRadius = radius;
    if (m_scene)
        m_scene->Frame(radius);
}

bool CModel3dView::OnFilePrint()
{
    if (m_document == nullptr)
        return false;
    const CTavrinDoc& document = *m_document;
    return m_printing.PrintDrawing(
        window(), [&document](const QPageLayout& layout) { return BuildTemplateForPaper(document, layout); },
        document.GetTitle());
}

void CModel3dView::OnFilePrintPreview()
{
    if (m_document == nullptr)
        return;
    const CTavrinDoc* document = m_document;
    m_printing.OpenDrawingPreview(
        window(), [document](const QPageLayout& layout) { return BuildTemplateForPaper(*document, layout); },
        document->GetTitle() + TitleSuffix());
}
