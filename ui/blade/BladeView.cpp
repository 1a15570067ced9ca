#include "ui/blade/BladeView.h"

#include "export/DocumentOptimum.h"
#include "document/TavrinDoc.h"
#include "export/OptimumExports.h"
#include "text/Refusal.h"
#include "ui/exports/ExportCommands.h"
#include "ui/blade/PlanformWidget.h"
#include "ui/printing/PrintService.h"
#include "ui/printing/TemplatePrinting.h"
#include "ui/shell/Shell.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

struct PlotText {
    const char* title;
    const char* valueTitle;  // the vertical axis, with its unit
    double BladeStationValues::*value;
};

// In the order of CBladeView::Plot.
constexpr PlotText kPlotTexts[CBladeView::kPlotCount] = {
    {"Chord", "Chord (mm)", &BladeStationValues::chord},
    {"Blade angle", "Blade angle (deg)", &BladeStationValues::bladeAngle},
    {"Geometric pitch", "Pitch (mm)", &BladeStationValues::pitch},
    {"Mach number", "Mach number", &BladeStationValues::mach},
    {"Element efficiency", "Element efficiency", &BladeStationValues::efficiency},
};

constexpr int kPlotMinimumWidth = 300;
constexpr int kPlotMinimumHeight = 240;

// A range that shows every value with a little room, never empty.
std::pair<double, double> PaddedRange(double low, double high)
{
    if (!(low <= high))
        return {0.0, 1.0};
    const double span = high - low;
    const double pad = span > 0.0 ? span * 0.08 : std::max(std::fabs(high) * 0.1, 1e-3);
    return {low - pad, high + pad};
}

}  // namespace

CBladeView::CBladeView(CTavrinDoc& document, CPrintService& printing, QWidget* parent)
    : QScrollArea(parent), CAttachedView(document), m_printing(printing)
{
    setWidgetResizable(true);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("bladeContents"));
    auto* layout = new QVBoxLayout(contents);
    auto* choice = new QHBoxLayout;
    m_bladeChoice = new QComboBox(contents);
    m_bladeChoice->setObjectName(QStringLiteral("bladeChoice"));
    m_bladeChoice->addItems({tr("The report's blade"), tr("The optimum blade")});
    m_bladeChoice->setToolTip(tr("The blade the plots show and Print prints"));
    auto* label = new QLabel(tr("&Blade:"), contents);
    label->setBuddy(m_bladeChoice);
    choice->addWidget(label);
    choice->addWidget(m_bladeChoice);
    choice->addStretch(1);
    layout->addLayout(choice);
    m_grid = new QGridLayout;
    layout->addLayout(m_grid, 1);
    connect(m_bladeChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { ShowBlade(index == 1 ? Blade::Optimum : Blade::Report); });
    m_planform = new CPlanformWidget(contents);
    m_planform->setObjectName(QStringLiteral("planform"));
    for (int i = 0; i < kPlotCount; ++i)
        m_plots[static_cast<std::size_t>(i)] = MakePlot(tr(kPlotTexts[i].title), tr(kPlotTexts[i].valueTitle));
    setWidget(contents);
    Refresh();
}

void CBladeView::ArrangePlots(bool planformAcross)
{
    if (m_arrangement == static_cast<int>(planformAcross))
        return;
    m_arrangement = static_cast<int>(planformAcross);
    m_grid->removeWidget(m_planform);
    for (const PlotParts& plot : m_plots)
        m_grid->removeWidget(plot.view);
    for (int row = 0; row < 3; ++row)
        m_grid->setRowStretch(row, 0);
    for (int column = 0; column < 6; ++column)
        m_grid->setColumnStretch(column, 1);
    if (planformAcross) {
        // A long blade: the planform across the top; three plots below it,
        // then two wider ones (six columns).
        m_grid->addWidget(m_planform, 0, 0, 1, 6);
        for (int i = 0; i < kPlotCount; ++i) {
            QChartView* view = m_plots[static_cast<std::size_t>(i)].view;
            if (i < 3)
                m_grid->addWidget(view, 1, 2 * i, 1, 2);
            else
                m_grid->addWidget(view, 2, 3 * (i - 3), 1, 3);
        }
        m_grid->setRowStretch(0, 2);
        m_grid->setRowStretch(1, 3);
        m_grid->setRowStretch(2, 3);
    } else {
        // A broad blade: the planform in the first of two rows of three.
        m_grid->addWidget(m_planform, 0, 0, 1, 2);
        for (int i = 0; i < kPlotCount; ++i)
            m_grid->addWidget(m_plots[static_cast<std::size_t>(i)].view, (i + 1) / 3, 2 * ((i + 1) % 3), 1, 2);
        m_grid->setRowStretch(0, 1);
        m_grid->setRowStretch(1, 1);
    }
}

CChildView* CBladeView::NewViewOf(CTavrinDoc& document, CShell& shell) const
{
    return new CBladeView(document, shell.Printing());
}

std::string CBladeView::TitleSuffix() const
{
    return " - Blade";
}

CBladeView::PlotParts CBladeView::MakePlot(const QString& title, const QString& valueTitle)
{
    PlotParts parts;
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    parts.series = new QLineSeries(chart);
    parts.series->setPointsVisible(true);
    chart->addSeries(parts.series);
    parts.radiusAxis = new QValueAxis(chart);
    parts.radiusAxis->setTitleText(tr("Radius (mm)"));
    parts.radiusAxis->setLabelFormat(QStringLiteral("%g"));
    parts.valueAxis = new QValueAxis(chart);
    parts.valueAxis->setTitleText(valueTitle);
    parts.valueAxis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(parts.radiusAxis, Qt::AlignBottom);
    chart->addAxis(parts.valueAxis, Qt::AlignLeft);
    parts.series->attachAxis(parts.radiusAxis);
    parts.series->attachAxis(parts.valueAxis);
    parts.view = new QChartView(chart);
    parts.view->setRenderHint(QPainter::Antialiasing);
    parts.view->setMinimumSize(kPlotMinimumWidth, kPlotMinimumHeight);
    return parts;
}

void CBladeView::Refresh()
{
    std::vector<BladeStationValues> stations;
    if (m_document != nullptr && m_blade == Blade::Report)
        stations = BladeDistribution(*m_document);
    if (m_document != nullptr && m_blade == Blade::Optimum) {
        // A case without an optimum blade shows empty plots; Print says why.
        try {
            stations = OptimumBladeDistribution(DocumentOptimumBlade(*m_document));
        } catch (const Refusal&) {
        }
    }
    m_planform->SetStations(stations);
    double widest = 0.0;
    for (const BladeStationValues& s : stations)
        if (std::isfinite(s.chord))
            widest = std::max(widest, s.chord);
    // Laid across the window when the blade is more than about three times
    // as long as it is wide, so that it stays large enough to read.
    ArrangePlots(stations.empty() || !(stations.back().radius < 3.0 * widest));
    const double tip = stations.empty() || !std::isfinite(stations.back().radius) ? 1.0 : stations.back().radius;
    for (int i = 0; i < kPlotCount; ++i) {
        PlotParts& plot = m_plots[static_cast<std::size_t>(i)];
        QList<QPointF> points;
        double low = INFINITY;
        double high = -INFINITY;
        for (const BladeStationValues& s : stations) {
            const double value = s.*kPlotTexts[i].value;
            if (!std::isfinite(s.radius) || !std::isfinite(value))
                continue;  // a value the case could not compute is left out
            points << QPointF(s.radius, value);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        plot.series->replace(points);
        // From the axis of rotation to the tip, as the planform.
        plot.radiusAxis->setRange(0.0, tip);
        plot.radiusAxis->applyNiceNumbers();
        const auto [from, to] = PaddedRange(low, high);
        plot.valueAxis->setRange(from, to);
        plot.valueAxis->applyNiceNumbers();
    }
}

void CBladeView::ShowBlade(Blade blade)
{
    if (m_bladeChoice->currentIndex() != static_cast<int>(blade))
        m_bladeChoice->setCurrentIndex(static_cast<int>(blade));  // comes back here
    if (m_blade == blade)
        return;
    m_blade = blade;
    Refresh();
}

void CBladeView::OnUpdate(CDocumentView*)
{
    Refresh();
}

QChart* CBladeView::Chart(Plot plot) const
{
    return m_plots[static_cast<std::size_t>(plot)].view->chart();
}

QLineSeries* CBladeView::Series(Plot plot) const
{
    return m_plots[static_cast<std::size_t>(plot)].series;
}

QSize CBladeView::sizeHint() const
{
    return {1100, 860};
}

bool CBladeView::OnFilePrint()
{
    if (m_document == nullptr)
        return false;
    const CTavrinDoc& document = *m_document;
    return m_printing.PrintDrawing(
        window(), [&document, blade = m_blade](const QPageLayout& layout) {
            return blade == Blade::Optimum ? OptimumTemplateForPaper(document, layout)
                                           : BuildTemplateForPaper(document, layout);
        },
        document.GetTitle());
}

void CBladeView::OnFilePrintPreview()
{
    if (m_document == nullptr)
        return;
    const CTavrinDoc* document = m_document;
    m_printing.OpenDrawingPreview(
        window(), [document, blade = m_blade](const QPageLayout& layout) {
            return blade == Blade::Optimum ? OptimumTemplateForPaper(*document, layout)
                                           : BuildTemplateForPaper(*document, layout);
        },
        document->GetTitle() + TitleSuffix());
}
