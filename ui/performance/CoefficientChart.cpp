#include "ui/performance/CoefficientChart.h"

#include "export/MakerChartsText.h"
#include "ui/performance/ChartAxes.h"
#include "ui/performance/ChartLegend.h"
#include "ui/shell/QtText.h"

#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The room beside its text that a tick's label needs, in pixels.
constexpr double kLabelGap = 12.0;

// Measured files in turn take these colours and marker shapes.
constexpr std::array<QRgb, 6> kMeasuredColours = {0xc0392b, 0x27ae60, 0x8e44ad,
                                                   0xd35400, 0x16a085, 0x2c3e50};

}  // namespace

CCoefficientChart::CCoefficientChart(QWidget* parent)
    : QChartView(new QChart, parent), m_analysis(new QLineSeries), m_xAxis(new QValueAxis),
      m_yAxis(new QValueAxis)
{
    QChart* chart = this->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->setMargins(QMargins(4, 4, 4, 4));
    m_analysis->setName(ToQString(makers::kAnalysisSeries));
    m_analysis->setPen(QPen(QColor(0x1f, 0x5f, 0xbf), 2.5));
    chart->addSeries(m_analysis);
    MakeRoundAxis(*m_xAxis);
    MakeRoundAxis(*m_yAxis);
    chart->addAxis(m_xAxis, Qt::AlignBottom);
    chart->addAxis(m_yAxis, Qt::AlignLeft);
    m_analysis->attachAxis(m_xAxis);
    m_analysis->attachAxis(m_yAxis);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(300, 260);
    // The plot's width is known once the chart is laid out.
    connect(chart, &QChart::plotAreaChanged, this, [this] { FitXTicks(); });
}

void CCoefficientChart::Show(const CoefficientChartData& shown)
{
    const QString title = ToQString(shown.title);
    if (chart()->title() != title)
        chart()->setTitle(title);
    for (const auto& [axis, text] : {std::pair{m_xAxis, &shown.xAxisTitle}, std::pair{m_yAxis, &shown.yAxisTitle}})
        if (axis->titleText() != ToQString(*text))
            axis->setTitleText(ToQString(*text));

    // The axes hold the analysis and every measured point; the y axis holds zero.
    double left = 0.0;
    double right = 0.0;
    double low = 0.0;
    double high = 0.0;
    const auto include = [&](const QList<QPointF>& points) {
        for (const QPointF& p : points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    };
    include(shown.analysis);
    for (const CoefficientChartData::Measured& measured : shown.measured)
        include(measured.points);
    m_left = left;
    m_right = right;
    FitXTicks();
    const double yStep = RoundStep((high - low) / 5.0);
    SetTicks(*m_yAxis, std::floor(low / yStep) * yStep, std::ceil(high / yStep) * yStep, yStep);
    m_analysis->replace(shown.analysis);

    while (m_measured.size() > shown.measured.size()) {
        chart()->removeSeries(m_measured.back());
        delete m_measured.back();
        m_measured.pop_back();
    }
    while (m_measured.size() < shown.measured.size()) {
        auto* series = new QScatterSeries;
        const std::size_t k = m_measured.size();
        series->setColor(QColor(kMeasuredColours[k % kMeasuredColours.size()]));
        series->setBorderColor(Qt::black);
        series->setMarkerSize(8.0);
        // Circles and triangles in turn, swapped each round of the colours,
        // so that twelve files look each their own.
        series->setMarkerShape((k + k / kMeasuredColours.size()) % 2 == 0 ? QScatterSeries::MarkerShapeCircle
                                                                          : QScatterSeries::MarkerShapeTriangle);
        chart()->addSeries(series);
        series->attachAxis(m_xAxis);
        series->attachAxis(m_yAxis);
        m_measured.push_back(series);
    }
    for (std::size_t k = 0; k < shown.measured.size(); ++k) {
        m_measured[k]->setName(ToQString(shown.measured[k].name));
        m_measured[k]->replace(shown.measured[k].points);
    }
    PlaceLegend(*chart(), width());
}

void CCoefficientChart::FitXTicks()
{
    const double room = chart()->plotArea().width();
    const QFontMetricsF metrics(m_xAxis->labelsFont());
    double step = RoundStep((m_right - m_left) / 6.0);
    double from = std::floor(m_left / step) * step;
    double to = std::ceil(m_right / step) * step;
    // The widest of the labels, written "%g" as the axis writes them (in the
    // C locale, as QString::number does).
    const auto widest = [&metrics](double first, double last, double interval) {
        double most = 0.0;
        for (int i = 0; first + i * interval <= last + interval * 0.5; ++i)
            most = std::max(most, metrics.horizontalAdvance(QString::number(first + i * interval, 'g', 6)));
        return most;
    };
    for (int wider = 0; wider < 8 && room > 0.0 && to > from &&
                        room * step / (to - from) < widest(from, to, step) + kLabelGap;
         ++wider) {
        step = RoundStep(step * 1.01);  // the next round step
        from = std::floor(m_left / step) * step;
        to = std::ceil(m_right / step) * step;
    }
    SetTicks(*m_xAxis, from, to, step);
}

void CCoefficientChart::resizeEvent(QResizeEvent* event)
{
    PlaceLegend(*chart(), event->size().width());
    QChartView::resizeEvent(event);
}
