#include "ui/performance/MakerChartsPlots.h"

#include "export/MakerChartsText.h"
#include "ui/performance/CoefficientChart.h"
#include "ui/shell/QtText.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

namespace {

enum Chart { ThrustCoefficient, PowerCoefficient, Efficiency, StaticThrust, StaticPower, kChartCount };

std::array<CoefficientChartData, kChartCount> ChartData(const MakerChartsShown& shown)
{
    std::array<CoefficientChartData, kChartCount> data;
    const auto titled = [&](Chart chart, std::string_view title, std::string_view x, std::string_view y) {
        data[chart].title = std::string(title);
        data[chart].xAxisTitle = std::string(x);
        data[chart].yAxisTitle = std::string(y);
    };
    titled(ThrustCoefficient, makers::kThrustCoefficientTitle, makers::kAdvanceRatioAxis,
           makers::kThrustCoefficientAxis);
    titled(PowerCoefficient, makers::kPowerCoefficientTitle, makers::kAdvanceRatioAxis,
           makers::kPowerCoefficientAxis);
    titled(Efficiency, makers::kEfficiencyTitle, makers::kAdvanceRatioAxis, makers::kEfficiencyAxis);
    titled(StaticThrust, makers::kStaticThrustTitle, makers::kEngineSpeedAxis, makers::kThrustAxis);
    titled(StaticPower, makers::kStaticPowerTitle, makers::kEngineSpeedAxis, makers::kPowerAxis);

    for (const SweepPoint& point : shown.charts.advanceRatioSweep) {
        const PerformancePoint& p = point.performance;
        data[ThrustCoefficient].analysis.append({p.advanceRatio, p.thrustCoefficient});
        data[PowerCoefficient].analysis.append({p.advanceRatio, p.powerCoefficient});
        // Efficiency means something only while the blade pulls and absorbs power.
        if (p.efficiency && *p.efficiency >= 0.0 && p.thrust > 0.0)
            data[Efficiency].analysis.append({p.advanceRatio, *p.efficiency});
    }
    for (const SweepPoint& point : shown.charts.staticSweep) {
        const PerformancePoint& p = point.performance;
        data[StaticThrust].analysis.append({p.engineSpeed * 60.0, p.thrust});
        data[StaticPower].analysis.append({p.engineSpeed * 60.0, p.power});
    }

    for (const MeasuredPerformance& measured : shown.measured) {
        if (const auto* run = std::get_if<MeasuredRun>(&measured)) {
            const std::string name = MeasuredRunName(run->rpm);
            CoefficientChartData::Measured ct{name, {}}, cp{name, {}}, eta{name, {}};
            for (const MeasuredPoint& m : run->points) {
                ct.points.append({m.advanceRatio, m.thrustCoefficient});
                cp.points.append({m.advanceRatio, m.powerCoefficient});
                if (m.efficiency >= 0.0)  // beyond zero thrust it means nothing, as for the analysis
                    eta.points.append({m.advanceRatio, m.efficiency});
            }
            data[ThrustCoefficient].measured.push_back(std::move(ct));
            data[PowerCoefficient].measured.push_back(std::move(cp));
            data[Efficiency].measured.push_back(std::move(eta));
        } else {
            const MeasuredStatic& still = std::get<MeasuredStatic>(measured);
            const std::string name(kMeasuredStaticName);
            CoefficientChartData::Measured thrust{name, {}}, power{name, {}};
            for (const MeasuredStaticPoint& m : still.points) {
                thrust.points.append({m.rpm, StaticThrustFromCoefficient(m.thrustCoefficient, m.rpm,
                                                                        shown.density, shown.diameter)});
                power.points.append({m.rpm, StaticPowerFromCoefficient(m.powerCoefficient, m.rpm,
                                                                      shown.density, shown.diameter)});
            }
            data[StaticThrust].measured.push_back(std::move(thrust));
            data[StaticPower].measured.push_back(std::move(power));
        }
    }
    return data;
}

}  // namespace

// The width a chart takes in a row, at least.
constexpr int kColumnWidth = 340;

CMakerChartsPlots::CMakerChartsPlots(QWidget* parent)
    : QWidget(parent), m_heading(new QLabel(this)), m_grid(new QGridLayout)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    for (int k = 0; k < kChartCount; ++k)
        m_charts[k] = new CCoefficientChart(this);
    Arrange(3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addWidget(m_heading);
    layout->addLayout(m_grid, 1);
}

void CMakerChartsPlots::Arrange(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (int k = 0; k < kChartCount; ++k) {
        m_grid->removeWidget(m_charts[k]);
        m_grid->addWidget(m_charts[k], k / columns, k % columns);
    }
}

void CMakerChartsPlots::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange(std::clamp(event->size().width() / kColumnWidth, 1, 3));
}

void CMakerChartsPlots::Show(const MakerChartsShown& shown)
{
    std::string heading = AdvanceRatioChartsHeading(shown.charts.engineSpeed);
    if (!shown.measured.empty())
        heading += kMeasuredNote;
    m_heading->setText(ToQString(heading));
    const std::array<CoefficientChartData, kChartCount> charts = ChartData(shown);
    for (int k = 0; k < kChartCount; ++k)
        m_charts[k]->Show(charts[static_cast<std::size_t>(k)]);
}

QImage CMakerChartsPlots::Render(const MakerChartsShown& shown)
{
    CMakerChartsPlots plots;
    plots.setAttribute(Qt::WA_DontShowOnScreen);
    plots.Show(shown);
    plots.resize(kImageSize);
    plots.show();  // lays the plots out at their size, off the screen
    return plots.grab().toImage();
}
