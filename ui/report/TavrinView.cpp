#include "ui/report/TavrinView.h"

#include "document/TavrinDoc.h"
#include "input/InputFields.h"
#include "report/ComposeReport.h"
#include "ui/dialogs/AircraftDataDlg.h"
#include "ui/dialogs/CaseAtmosphereDlg.h"
#include "ui/dialogs/PropellerDataDlg.h"
#include "ui/printing/PainterDC.h"
#include "ui/printing/PrintService.h"
#include "ui/report/ReportDrawing.h"
#include "ui/report/ReportPages.h"
#include "ui/report/ReportWarningsBar.h"
#include "ui/shell/Shell.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

CTavrinView::CTavrinView(CTavrinDoc& document, CPrintService& printing, CUserPrompts& prompts, QWidget* parent)
    : QAbstractScrollArea(parent),
      m_document(&document),
      m_printing(printing),
      m_prompts(prompts),
      m_warningsBar(new CReportWarningsBar(this))
{
    m_document->AddView(this);
    connect(m_warningsBar, &CReportWarningsBar::OptimumBladeRequested, this,
            [this] { emit CommandRequested(CommandId::ViewOptimumBlade); });
    connect(m_warningsBar, &CReportWarningsBar::TrimRequested, this,
            [this] { emit CommandRequested(CommandId::ViewPerformance); });
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

CChildView* CTavrinView::NewViewOf(CTavrinDoc& document, CShell& shell) const
{
    return new CTavrinView(document, shell.Printing(), shell.Prompts());
}

CTavrinView::~CTavrinView()
{
    DetachFromDocument();
}

void CTavrinView::DetachFromDocument()
{
    if (m_document != nullptr)
        m_document->RemoveView(this);
    m_document = nullptr;
}

void CTavrinView::OnInitialUpdate()
{
    m_scrollSizesSet = true;
    horizontalScrollBar()->setSingleStep(kLineStep.width());
    verticalScrollBar()->setSingleStep(kLineStep.height());
    horizontalScrollBar()->setPageStep(kPageStep.width());
    verticalScrollBar()->setPageStep(kPageStep.height());
    UpdateWarnings();
    UpdateScrollRanges();
}

void CTavrinView::UpdateWarnings()
{
    m_warnings = m_document != nullptr ? WarningsOfReport(*m_document) : ReportWarnings{};
    m_warningsBar->Show(m_warnings);
    PlaceWarningsBar();
}

void CTavrinView::PlaceWarningsBar()
{
    const QRect area = contentsRect();
    const int height = m_warningsBar->isVisibleTo(this) ? m_warningsBar->heightForWidth(area.width()) : 0;
    setViewportMargins(0, height, 0, 0);
    m_warningsBar->setGeometry(area.x(), area.y(), area.width(), height);
}

void CTavrinView::UpdateScrollRanges()
{
    if (!m_scrollSizesSet)
        return;
    const QSize visible = viewport()->size();
    const QSize total = TotalSize();
    horizontalScrollBar()->setRange(0, std::max(0, total.width() - visible.width()));
    verticalScrollBar()->setRange(0, std::max(0, total.height() - visible.height()));
}

QSize CTavrinView::TotalSize() const
{
    if (m_document == nullptr)
        return kTotalSize;
    // The pitch a paint of the viewport takes from its font.
    const QFontMetrics metrics(viewport()->font());
    const int pitch = metrics.ascent() + metrics.descent() + kLinePitchExtra;
    const int extent = ReportExtent(ComposeReport(*m_document), pitch, false);
    return {kTotalSize.width(), std::max(kTotalSize.height(), extent)};
}

QSize CTavrinView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {kTotalSize.width() + frame + scrollBar, kTotalSize.height() + frame + scrollBar};
}

void CTavrinView::OnDraw(CDC& dc)
{
    if (m_document != nullptr)
        DrawReport(dc, *m_document);
}

void CTavrinView::OnPrint(QPainter& painter)
{
    if (m_document != nullptr)
        PaintReportPages(painter, *m_document);
}

void CTavrinView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    CPainterDC dc(painter, false);
    OnDraw(dc);
}

void CTavrinView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    PlaceWarningsBar();
    UpdateScrollRanges();
}

void CTavrinView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void CTavrinView::OnUpdate(CDocumentView*)
{
    UpdateWarnings();
    UpdateScrollRanges();  // a longer or shorter report
    viewport()->update();
    emit DocumentChanged();
}

std::string CTavrinView::DocumentName() const
{
    return m_document != nullptr ? m_document->GetTitle() : std::string();
}

bool CTavrinView::OnFilePrint()
{
    return m_printing.Print(window(), [this](QPainter& painter) { OnPrint(painter); }, DocumentName());
}

bool CTavrinView::OnFilePrintDirect(const std::string& printerName)
{
    return m_printing.PrintDirect(window(), [this](QPainter& painter) { OnPrint(painter); }, DocumentName(),
                                  printerName);
}

void CTavrinView::OnFilePrintPreview()
{
    m_printing.OpenPreview(window(), [this](QPainter& painter) { OnPrint(painter); }, DocumentName());
}

void CTavrinView::RunInputDialog(CInputDialog* dialog, std::function<void(CTavrinDoc&)> confirmed)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    // With the view as context, the connection ends if the view goes first.
    connect(dialog, &QDialog::accepted, this, [this, confirmed = std::move(confirmed)] {
        if (m_document != nullptr)
            confirmed(*m_document);
    });
    dialog->show();
}

// The case keeps the air in the dialog's units: no conversion.
void CTavrinView::EditCaseAndAtmosphere()
{
    if (m_document == nullptr)
        return;
    const CPropellerCase& c = m_document->m_case;
    auto* dialog = new CCaseAtmosphereDlg(m_prompts, window());
    dialog->m_pressureAltitudeKm = c.m_pressureAltitude;
    dialog->m_humidityPercent = c.m_relativeHumidity;
    dialog->m_temperatureC = c.m_temperature;
    dialog->m_name = m_document->m_caseName;
    RunInputDialog(dialog, [dialog](CTavrinDoc& document) {
        document.SetNameAndAtmosphere(dialog->m_name, {.pressureAltitude = dialog->m_pressureAltitudeKm,
                                                       .relativeHumidity = dialog->m_humidityPercent,
                                                       .temperature = dialog->m_temperatureC});
    });
}

void CTavrinView::EditAircraftData()
{
    if (m_document == nullptr)
        return;
    const CPropellerCase& c = m_document->m_case;
    auto* dialog = new CAircraftDataDlg(m_prompts, window());
    dialog->m_dragAreaCm2 = EntryValue(c, FieldInfo(InputField::DragArea));
    dialog->m_engineSpeedHz = c.m_engineSpeed;
    dialog->m_airspeed = c.m_airspeed;
    RunInputDialog(dialog, [dialog](CTavrinDoc& document) {
        document.SetAircraft({.dragArea = EntryToCaseUnit(FieldInfo(InputField::DragArea), dialog->m_dragAreaCm2),
                              .engineSpeed = dialog->m_engineSpeedHz,
                              .airspeed = dialog->m_airspeed});
    });
}

void CTavrinView::EditPropellerData()
{
    if (m_document == nullptr)
        return;
    const CPropellerCase& c = m_document->m_case;
    auto* dialog = new CPropellerDataDlg(m_prompts, window());
    dialog->m_zeroLiftAoaDeg = EntryValue(c, FieldInfo(InputField::ZeroLiftAoa));
    dialog->m_stationSpacingMm = EntryValue(c, FieldInfo(InputField::StationSpacing));
    dialog->m_effectiveAoaDeg = EntryValue(c, FieldInfo(InputField::EffectiveAoa));
    dialog->m_blades = c.m_numBlades;
    dialog->m_diameterMm = EntryValue(c, FieldInfo(InputField::Diameter));
    RunInputDialog(dialog, [dialog](CTavrinDoc& document) {
        // The angles stay in degrees until the case's next Compute turns
        // them into radians by its own factor.
        document.SetPropeller(
            {.anglesInDegrees = true,
             .zeroLiftAoa = dialog->m_zeroLiftAoaDeg,
             .effectiveAoa = dialog->m_effectiveAoaDeg,
             .stationSpacing = EntryToCaseUnit(FieldInfo(InputField::StationSpacing), dialog->m_stationSpacingMm),
             .diameter = EntryToCaseUnit(FieldInfo(InputField::Diameter), dialog->m_diameterMm),
             .numBlades = dialog->m_blades});
    });
}
