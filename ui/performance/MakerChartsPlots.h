#pragma once

#include "analysis/MakerCharts.h"
#include "bladefiles/MeasuredPerformance.h"

#include <QSize>
#include <QWidget>

#include <vector>

class CCoefficientChart;
class QGridLayout;
class QLabel;

// What the makers' charts show: the analysis, the measurements beside it,
// and the air and size that turn measured static coefficients into newtons
// and watts.
struct MakerChartsShown {
    MakerCharts charts;
    std::vector<MeasuredPerformance> measured;
    double density = 0.0;   // kg/m^3
    double diameter = 0.0;  // m
};

// The charts propeller makers publish, in two rows: thrust and power
// coefficients and efficiency against the advance ratio, then static thrust
// and power against engine speed; each measured run drawn as points on the
// first row, each measured static file on the second. Computes nothing.
class CMakerChartsPlots : public QWidget {
    Q_OBJECT
public:
    // The size of the exported picture, whatever the window's size.
    static constexpr QSize kImageSize{1200, 720};

    explicit CMakerChartsPlots(QWidget* parent = nullptr);

    void Show(const MakerChartsShown& shown);
    // The same plots drawn at kImageSize, apart from any window.
    static QImage Render(const MakerChartsShown& shown);

    QLabel* Heading() const { return m_heading; }
    CCoefficientChart* ThrustCoefficientChart() const { return m_charts[0]; }
    CCoefficientChart* PowerCoefficientChart() const { return m_charts[1]; }
    CCoefficientChart* EfficiencyChart() const { return m_charts[2]; }
    CCoefficientChart* StaticThrustChart() const { return m_charts[3]; }
    CCoefficientChart* StaticPowerChart() const { return m_charts[4]; }
    // Charts in a row: three where the window is wide, fewer where it is not.
    int Columns() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange(int columns);

    QLabel* m_heading;
    CCoefficientChart* m_charts[5];
    QGridLayout* m_grid;
    int m_columns = 0;
};
