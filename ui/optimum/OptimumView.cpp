#include "ui/optimum/OptimumView.h"

#include "export/BladeToJudge.h"
#include "ui/strength/StrengthPanel.h"
#include "ui/optimum/OptimumLimitsDlg.h"

#include "document/TavrinDoc.h"
#include "export/PerformanceText.h"
#include "optimum/OptimumInReportUnits.h"
#include "report/StationValues.h"
#include "text/Refusal.h"
#include "text/StringTable.h"
#include "ui/exports/ExportCommands.h"
#include "ui/printing/PrintService.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Shell.h"
#include "ui/shell/UserPrompts.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::string_view kTitleSuffix = " - Optimum Blade";
constexpr std::string_view kReportSeries = "Report's blade";
constexpr std::string_view kOptimumSeries = "Optimum blade";
constexpr std::string_view kNoOptimum = "This case has no optimum blade. %1";  // %1 the reason

const char* const kColumnTitles[COptimumView::kColumnCount] = {
    "Radius\n(mm)",
    "Chord, report\n(mm)",
    "Chord, optimum\n(mm)",
    "Blade angle, report\n(deg)",
    "Blade angle, optimum\n(deg)",
    "Lift coefficient,\noptimum",
    "Reynolds number,\noptimum",
    "Mach\nnumber",
};

// A range that shows every value with a little room, never empty.
std::pair<double, double> PaddedRange(double low, double high)
{
    if (!(low <= high))
        return {0.0, 1.0};
    const double span = high - low;
    const double pad = span > 0.0 ? span * 0.08 : std::max(std::fabs(high) * 0.1, 1e-3);
    return {low - pad, high + pad};
}

void SetRange(QValueAxis& axis, double from, double to)
{
    // Every change of an axis lays the chart out again: only when it changes.
    if (axis.min() != from || axis.max() != to) {
        axis.setRange(from, to);
        axis.applyNiceNumbers();
    }
}

QTableWidgetItem* Cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(ToQString(text));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

COptimumView::COptimumView(CTavrinDoc& document, CPrintService& printing, CUserPrompts& prompts,
                           QWidget* parent)
    : QScrollArea(parent),
      CAttachedView(document),
      m_printing(printing),
      m_prompts(prompts),
      m_checkLabel(new QLabel),
      m_trimLabel(new QLabel),
      m_table(new QTableWidget(0, kColumnCount)),
      m_strength(new CStrengthPanel),
      m_exportCsv(new QPushButton(tr("Export &CSV..."))),
      m_exportPdf(new QPushButton(tr("Export Template (&PDF)..."))),
      m_exportSvg(new QPushButton(tr("Export Template (&SVG)..."))),
      m_limits(new QPushButton(tr("&Limits..."))),
      m_limitsLabel(new QLabel)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    content->setBackgroundRole(QPalette::Base);

    for (QLabel* label : {m_checkLabel, m_trimLabel}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_checkLabel->setObjectName(QStringLiteral("designChecks"));
    m_trimLabel->setObjectName(QStringLiteral("pitchTrim"));
    m_limitsLabel->setObjectName(QStringLiteral("optimumLimits"));
    m_limitsLabel->setWordWrap(true);
    m_limits->setObjectName(QStringLiteral("optimumLimitsButton"));
    m_limits->setToolTip(tr("The least thickness, chord and safety factor of the buildable "
                            "optimum, its material and hub radius"));
    QFont bold = m_trimLabel->font();
    bold.setBold(true);
    m_trimLabel->setFont(bold);

    m_chord = MakePlot(tr("Chord"), tr("Chord (mm)"));
    m_bladeAngle = MakePlot(tr("Blade angle"), tr("Blade angle (deg)"));

    m_table->setObjectName(QStringLiteral("stations"));
    QStringList titles;
    for (const char* title : kColumnTitles)
        titles << tr(title);
    m_table->setHorizontalHeaderLabels(titles);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumHeight(220);

    auto* plots = new QHBoxLayout;
    plots->addWidget(m_chord.view);
    plots->addWidget(m_bladeAngle.view);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_limits);
    buttons->addStretch(1);
    buttons->addWidget(m_exportCsv);
    buttons->addWidget(m_exportPdf);
    buttons->addWidget(m_exportSvg);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_checkLabel);
    layout->addWidget(m_trimLabel);
    layout->addWidget(m_limitsLabel);
    layout->addLayout(plots, 1);
    layout->addWidget(m_strength, 1);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    setWidget(content);

    connect(m_limits, &QPushButton::clicked, this, [this] {
        if (m_document != nullptr)
            OpenOptimumLimits(*m_document, this);
    });
    connect(m_exportCsv, &QPushButton::clicked, this, [this] {
        if (m_document != nullptr)
            ExportOptimumCsv(window(), m_prompts, *m_document);
    });
    connect(m_exportPdf, &QPushButton::clicked, this, [this] {
        if (m_document != nullptr)
            ExportOptimumTemplatePdf(window(), m_prompts, m_printing, *m_document);
    });
    connect(m_exportSvg, &QPushButton::clicked, this, [this] {
        if (m_document != nullptr)
            ExportOptimumTemplateSvg(window(), m_prompts, m_printing, *m_document);
    });
    Recompute();
}

CChildView* COptimumView::NewViewOf(CTavrinDoc& document, CShell& shell) const
{
    return new COptimumView(document, shell.Printing(), shell.Prompts());
}

std::string COptimumView::TitleSuffix() const
{
    return std::string(kTitleSuffix);
}

QSize COptimumView::sizeHint() const
{
    return {1100, 820};
}

COptimumView::Plot COptimumView::MakePlot(const QString& title, const QString& valueTitle)
{
    Plot plot;
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->setMargins(QMargins(4, 4, 4, 4));
    plot.report = new QLineSeries;
    plot.report->setName(ToQString(kReportSeries));
    plot.report->setPen(QPen(QColor(0x1f, 0x5f, 0xbf), 2.5));
    plot.optimum = new QLineSeries;
    plot.optimum->setName(ToQString(kOptimumSeries));
    plot.optimum->setPen(QPen(QColor(0x2e, 0x8b, 0x3e), 2.5, Qt::DashLine));
    chart->addSeries(plot.report);
    chart->addSeries(plot.optimum);
    plot.radiusAxis = new QValueAxis;
    plot.radiusAxis->setTitleText(tr("Radius (mm)"));
    plot.radiusAxis->setLabelFormat(QStringLiteral("%g"));
    plot.valueAxis = new QValueAxis;
    plot.valueAxis->setTitleText(valueTitle);
    plot.valueAxis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(plot.radiusAxis, Qt::AlignBottom);
    chart->addAxis(plot.valueAxis, Qt::AlignLeft);
    for (QLineSeries* series : {plot.report, plot.optimum}) {
        series->attachAxis(plot.radiusAxis);
        series->attachAxis(plot.valueAxis);
    }
    plot.view = new QChartView(chart);
    plot.view->setRenderHint(QPainter::Antialiasing);
    plot.view->setMinimumSize(360, 260);
    return plot;
}

void COptimumView::OnUpdate(CDocumentView*)
{
    Recompute();
}

void COptimumView::Recompute()
{
    if (m_document == nullptr)
        return;
    m_optimum = OptimumOfDocument(*m_document);
    m_reportCheck.reset();
    m_reportRefusal.clear();
    try {
        m_reportCheck = CheckDesign(
            AnalysedDesign(m_document->m_case, m_document->m_stations, m_document->ValidStationCount()));
    } catch (const Refusal& error) {
        m_reportRefusal = error.what();
    }
    ++m_recomputeCount;
    Show();
}

void COptimumView::Show()
{
    const std::string report =
        "The report's blade: " + (m_reportCheck ? DesignCheckText(*m_reportCheck) : m_reportRefusal);
    const std::string optimum =
        "The optimum blade: " + (m_optimum.Designed() ? DesignCheckText(m_optimum.check) : m_optimum.refusal);
    m_checkLabel->setText(ToQString(report + "\n" + optimum));
    m_trimLabel->setText(ToQString(m_optimum.trimText));
    if (m_document != nullptr)
        m_limitsLabel->setText(ToQString(OptimumLimitsText(
            OptimumLimitsOf(*m_document), m_optimum.Designed() ? &m_optimum.blade : nullptr)));
    for (QPushButton* button : {m_exportCsv, m_exportPdf, m_exportSvg})
        button->setEnabled(m_optimum.Designed());
    if (!m_optimum.Designed()) {
        m_strength->ShowRefusal(m_optimum.refusal);
    } else if (m_document != nullptr) {
        const std::optional<BuildableLimits>& limits = OptimumLimitsOf(*m_document).limits;
        if (limits && limits->material)
            m_strength->ChooseMaterial(limits->material->name);
        try {
            m_strength->ShowBlade(OptimumBladeToJudge(m_optimum.blade, limits));
        } catch (const std::invalid_argument& refusal) {  // Refusal, and the analysis' own
            m_strength->ShowRefusal(refusal.what());
        }
    }

    QList<QPointF> reportChord, reportAngle, optimumChord, optimumAngle;
    double tip = 1.0;
    if (m_document != nullptr) {
        for (std::size_t i = 0; i < m_document->ValidStationCount(); ++i) {
            const StationValues v = StationInReportUnits(m_document->m_stations[i]);
            if (!std::isfinite(v.radius))
                continue;
            if (std::isfinite(v.chord))
                reportChord << QPointF(v.radius, v.chord);
            if (std::isfinite(v.bladeAngle))
                reportAngle << QPointF(v.radius, v.bladeAngle);
            tip = std::max(tip, v.radius);
        }
    }
    if (m_optimum.Designed())
        for (const OptimumStation& s : m_optimum.blade.stations) {
            const StationValues v = OptimumStationInReportUnits(s);
            optimumChord << QPointF(v.radius, v.chord);
            optimumAngle << QPointF(v.radius, v.bladeAngle);
        }
    ShowPlot(m_chord, reportChord, optimumChord, tip);
    ShowPlot(m_bladeAngle, reportAngle, optimumAngle, tip);
    ShowTable();
}

void COptimumView::ShowPlot(Plot& plot, const QList<QPointF>& report, const QList<QPointF>& optimum, double tip)
{
    plot.report->replace(report);
    plot.optimum->replace(optimum);
    double low = INFINITY;
    double high = -INFINITY;
    for (const QList<QPointF>* line : {&report, &optimum})
        for (const QPointF& point : *line) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    // From the axis of rotation to the tip, as the blade window.
    SetRange(*plot.radiusAxis, 0.0, tip);
    // From zero where every value is positive, so the chords compare as they are.
    const auto [from, to] = PaddedRange(low, high);
    SetRange(*plot.valueAxis, low >= 0.0 ? 0.0 : from, to);
}

void COptimumView::ShowTable()
{
    const std::size_t count = m_document != nullptr ? m_document->ValidStationCount() : 0;
    const bool designed = m_optimum.Designed();
    m_table->setUpdatesEnabled(false);
    m_table->setRowCount(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const StationValues v = StationInReportUnits(m_document->m_stations[i]);
        const int row = static_cast<int>(i);
        m_table->setItem(row, Radius, Cell(fmt::format("{:.2f}", v.radius)));
        m_table->setItem(row, ReportChord, Cell(fmt::format("{:.2f}", v.chord)));
        m_table->setItem(row, ReportBladeAngle, Cell(fmt::format("{:.2f}", v.bladeAngle)));
        m_table->setItem(row, Mach, Cell(fmt::format("{:.3f}", v.mach)));
        // The optimum blade's stations lie at the report's radii outside its hub.
        const OptimumStation* s = nullptr;
        if (designed)
            for (const OptimumStation& o : m_optimum.blade.stations)
                if (o.radius == m_document->m_stations[i].m_radius)
                    s = &o;
        std::optional<StationValues> o;
        if (s != nullptr)
            o = OptimumStationInReportUnits(*s);
        m_table->setItem(row, OptimumChord, Cell(o ? fmt::format("{:.2f}", o->chord) : ""));
        m_table->setItem(row, OptimumBladeAngle, Cell(o ? fmt::format("{:.2f}", o->bladeAngle) : ""));
        m_table->setItem(row, OptimumLift, Cell(s ? fmt::format("{:.3f}", s->liftCoefficient) : ""));
        m_table->setItem(row, OptimumReynolds, Cell(s ? fmt::format("{:.0f}", s->reynolds) : ""));
    }
    m_table->setUpdatesEnabled(true);
}

QChart* COptimumView::ChordChart() const
{
    return m_chord.view->chart();
}

QChart* COptimumView::BladeAngleChart() const
{
    return m_bladeAngle.view->chart();
}

bool COptimumView::ShowRefusal()
{
    if (m_optimum.Designed())
        return false;
    m_prompts.ShowError(window(), FormatMessage(kNoOptimum, {m_optimum.refusal}));
    return true;
}

bool COptimumView::OnFilePrint()
{
    if (m_document == nullptr || ShowRefusal())
        return false;
    const CTavrinDoc& document = *m_document;
    return m_printing.PrintDrawing(
        window(), [&document](const QPageLayout& layout) { return OptimumTemplateForPaper(document, layout); },
        document.GetTitle() + std::string(kTitleSuffix));
}

void COptimumView::OnFilePrintPreview()
{
    if (m_document == nullptr || ShowRefusal())
        return;
    const CTavrinDoc* document = m_document;
    m_printing.OpenDrawingPreview(
        window(), [document](const QPageLayout& layout) { return OptimumTemplateForPaper(*document, layout); },
        document->GetTitle() + TitleSuffix());
}
