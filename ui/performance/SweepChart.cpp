#include "ui/performance/SweepChart.h"

#include "export/PerformanceText.h"
#include "ui/performance/ChartAxes.h"
#include "ui/performance/ChartLegend.h"
#include "ui/shell/QtText.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

CSweepChart::CSweepChart(QWidget* parent)
    // Made with its chart: a chart given later would leave the view's own
    // first chart without an owner.
    : QChartView(new QChart, parent),
      m_thrust(new QLineSeries),
      m_drag(new QLineSeries),
      m_optimumThrust(new QLineSeries),
      m_designPoint(new QScatterSeries),
      m_balance(new QScatterSeries),
      m_xAxis(new QValueAxis),
      m_yAxis(new QValueAxis)
{
    QChart* chart = this->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->setMargins(QMargins(4, 4, 4, 4));

    m_thrust->setName(ToQString(perf::kThrustSeries));
    m_thrust->setPen(QPen(QColor(0x1f, 0x5f, 0xbf), 2.5));
    m_drag->setName(ToQString(perf::kDragSeries));
    m_drag->setPen(QPen(QColor(0xc0, 0x3a, 0x2b), 2.0, Qt::DashLine));
    m_optimumThrust->setName(ToQString(perf::kOptimumThrustSeries));
    m_optimumThrust->setPen(QPen(QColor(0x2e, 0x8b, 0x3e), 2.0, Qt::DashDotLine));
    m_designPoint->setName(ToQString(perf::kDesignPointSeries));
    m_designPoint->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    m_designPoint->setMarkerSize(11.0);
    m_designPoint->setColor(QColor(0x20, 0x20, 0x20));
    m_designPoint->setBorderColor(Qt::black);
    m_balance->setName(ToQString(perf::kBalanceSeries));
    m_balance->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    m_balance->setMarkerSize(10.0);
    m_balance->setColor(QColor(0xf0, 0xb0, 0x20));
    m_balance->setBorderColor(Qt::black);
    // Drawn in this order, and so listed in the legend.
    for (QXYSeries* series : {static_cast<QXYSeries*>(m_thrust), static_cast<QXYSeries*>(m_drag),
                              static_cast<QXYSeries*>(m_optimumThrust),
                              static_cast<QXYSeries*>(m_designPoint), static_cast<QXYSeries*>(m_balance)})
        chart->addSeries(series);

    for (QValueAxis* axis : {m_xAxis, m_yAxis})
        MakeRoundAxis(*axis);
    m_yAxis->setTitleText(ToQString(perf::kForceAxis));
    chart->addAxis(m_xAxis, Qt::AlignBottom);
    chart->addAxis(m_yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(m_xAxis);
        series->attachAxis(m_yAxis);
    }
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(360, 280);
}

void CSweepChart::Show(const SweepChartData& shown)
{
    // Every change of an axis lays the chart out again, which costs
    // milliseconds: each is set once, and only when it changes, before the
    // series take their new points.
    const QString title = ToQString(shown.title);
    if (chart()->title() != title)
        chart()->setTitle(title);
    const QString xTitle = ToQString(shown.xAxisTitle);
    if (m_xAxis->titleText() != xTitle)
        m_xAxis->setTitleText(xTitle);
    if (!shown.thrust.isEmpty()) {
        const double from = shown.thrust.front().x();
        const double to = shown.thrust.back().x();
        SetTicks(*m_xAxis, from, to, RoundStep((to - from) / 6.0));

        double low = 0.0;  // the zero line stays in view
        double high = 0.0;
        for (const QList<QPointF>* line : {&shown.thrust, &shown.drag, &shown.optimumThrust})
            for (const QPointF& point : *line) {
                low = std::min(low, point.y());
                high = std::max(high, point.y());
            }
        const double step = RoundStep((high - low) / 5.0);
        SetTicks(*m_yAxis, std::floor(low / step) * step, std::ceil(high / step) * step, step);
    }
    m_thrust->replace(shown.thrust);
    m_drag->replace(shown.drag);
    m_optimumThrust->replace(shown.optimumThrust);
    m_designPoint->replace(QList<QPointF>{shown.designPoint});
    m_balance->replace(shown.balance ? QList<QPointF>{*shown.balance} : QList<QPointF>{});
}

void CSweepChart::resizeEvent(QResizeEvent* event)
{
    PlaceLegend(*chart(), event->size().width());
    QChartView::resizeEvent(event);
}
