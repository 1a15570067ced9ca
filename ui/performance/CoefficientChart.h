#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>

#include <string>
#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

// What one of the makers' charts shows: the analysis as a line and any
// measured files as points, each in the legend.
struct CoefficientChartData {
    struct Measured {
        std::string name;
        QList<QPointF> points;
    };
    std::string title;
    std::string xAxisTitle;
    std::string yAxisTitle;
    QList<QPointF> analysis;
    std::vector<Measured> measured;
};

// A chart of a coefficient or a static figure; Show replaces what it shows.
class CCoefficientChart : public QChartView {
    Q_OBJECT
public:
    explicit CCoefficientChart(QWidget* parent = nullptr);

    void Show(const CoefficientChartData& shown);

    QLineSeries* AnalysisSeries() const { return m_analysis; }
    // One per measured file shown, in the order given.
    const std::vector<QScatterSeries*>& MeasuredSeries() const { return m_measured; }
    QValueAxis* XAxis() const { return m_xAxis; }
    QValueAxis* YAxis() const { return m_yAxis; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Six steps along the x axis, or fewer where the plot is too narrow for
    // their labels side by side (Qt cuts a label longer than its step).
    void FitXTicks();

    double m_left = 0.0;   // the x axis's data, from..to
    double m_right = 0.0;
    QLineSeries* m_analysis;
    std::vector<QScatterSeries*> m_measured;
    QValueAxis* m_xAxis;
    QValueAxis* m_yAxis;
};
