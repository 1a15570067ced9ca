#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>

#include <optional>
#include <string>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

// What one chart of the performance window shows: thrust and the aircraft's
// drag along a sweep (force in N against the swept quantity), the design
// point, where thrust meets drag, and the optimum blade's thrust over it.
struct SweepChartData {
    std::string title;
    std::string xAxisTitle;  // with the unit
    QList<QPointF> thrust;   // (swept value, N)
    QList<QPointF> drag;     // (swept value, N)
    QList<QPointF> optimumThrust;  // the optimum blade's; empty where the case has none
    QPointF designPoint;
    std::optional<QPointF> balance;
};

// A chart of thrust and drag against airspeed or engine speed; Show
// replaces what it shows (series and axis ranges), nothing is computed here.
class CSweepChart : public QChartView {
    Q_OBJECT
public:
    explicit CSweepChart(QWidget* parent = nullptr);

    void Show(const SweepChartData& shown);

    QLineSeries* ThrustSeries() const { return m_thrust; }
    QLineSeries* DragSeries() const { return m_drag; }
    QLineSeries* OptimumThrustSeries() const { return m_optimumThrust; }
    QScatterSeries* DesignPointSeries() const { return m_designPoint; }
    QScatterSeries* BalanceSeries() const { return m_balance; }
    QValueAxis* XAxis() const { return m_xAxis; }
    QValueAxis* YAxis() const { return m_yAxis; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineSeries* m_thrust;
    QLineSeries* m_drag;
    QLineSeries* m_optimumThrust;
    QScatterSeries* m_designPoint;
    QScatterSeries* m_balance;
    QValueAxis* m_xAxis;
    QValueAxis* m_yAxis;
};
