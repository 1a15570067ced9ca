#include "ui/performance/PerformancePlots.h"

#include "export/DocumentPerformance.h"
#include "export/PerformanceText.h"
#include "ui/performance/SweepChart.h"
#include "ui/shell/QtText.h"

#include <QBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>

namespace {

SweepChartData ChartData(const std::vector<SweepPoint>& sweep, const std::vector<SweepPoint>& optimum,
                         const DesignCheck& check, const std::optional<DragBalance>& balance,
                         bool againstAirspeed)
{
    const auto x = [againstAirspeed](const PerformancePoint& p) {
        return againstAirspeed ? p.airspeed : p.engineSpeed;
    };
    SweepChartData data;
    const PerformancePoint& design = check.designPoint;
    data.title = againstAirspeed ? AirspeedChartTitle(design.engineSpeed) : EngineSpeedChartTitle(design.airspeed);
    data.xAxisTitle = std::string(againstAirspeed ? perf::kAirspeedAxis : perf::kEngineSpeedAxis);
    for (const SweepPoint& point : sweep) {
        data.thrust.append(QPointF(x(point.performance), point.performance.thrust));
        data.drag.append(QPointF(x(point.performance), point.aircraftDrag));
    }
    for (const SweepPoint& point : optimum)
        data.optimumThrust.append(QPointF(x(point.performance), point.performance.thrust));
    data.designPoint = QPointF(x(design), check.thrust);
    if (balance)
        data.balance = QPointF(againstAirspeed ? balance->airspeed : balance->engineSpeed, balance->thrust);
    return data;
}

QLabel* TextLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

CPerformancePlots::CPerformancePlots(QWidget* parent)
    : QWidget(parent),
      m_checkLabel(TextLabel(this)),
      m_balanceLabel(TextLabel(this)),
      m_trimLabel(TextLabel(this)),
      m_warningsLabel(TextLabel(this)),
      m_airspeedChart(new CSweepChart(this)),
      m_engineSpeedChart(new CSweepChart(this)),
      m_charts(new QBoxLayout(QBoxLayout::LeftToRight))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    m_checkLabel->setObjectName(QStringLiteral("designCheck"));
    QFont bold = m_checkLabel->font();
    bold.setBold(true);
    m_checkLabel->setFont(bold);

    m_charts->addWidget(m_airspeedChart);
    m_charts->addWidget(m_engineSpeedChart);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addWidget(m_checkLabel);
    m_trimLabel->setObjectName(QStringLiteral("pitchTrim"));
    layout->addWidget(m_trimLabel);
    layout->addWidget(m_balanceLabel);
    m_warningsLabel->setObjectName(QStringLiteral("warnings"));
    layout->addWidget(m_warningsLabel);
    layout->addLayout(m_charts, 1);
}

void CPerformancePlots::Show(const DocumentPerformance& performance)
{
    // For a case that cannot be flown as designed the check and the balance
    // would state figures without meaning: the reason stands in their place.
    const bool meaningful = performance.checkWarning.empty();
    m_checkLabel->setText(ToQString(meaningful ? DesignCheckText(performance.check) : performance.checkWarning));
    std::string balance =
        meaningful ? AirspeedBalanceText(performance) + ' ' + EngineSpeedBalanceText(performance) : std::string();
    if (const std::string convergence = ConvergenceText(performance); !convergence.empty())
        balance += (balance.empty() ? "" : " ") + convergence;
    m_balanceLabel->setText(ToQString(balance));
    m_trimLabel->setText(ToQString(performance.trimText));
    m_warningsLabel->setText(ToQString(ReadWithCareText(performance.warnings)));
    m_warningsLabel->setVisible(!performance.warnings.empty());
    const auto marked = [meaningful](const std::optional<DragBalance>& b) { return meaningful ? b : std::nullopt; };
    m_airspeedChart->Show(
        ChartData(performance.airspeedSweep, performance.optimumAirspeedSweep, performance.check,
                  marked(performance.airspeedBalance), true));
    m_engineSpeedChart->Show(
        ChartData(performance.engineSpeedSweep, performance.optimumEngineSpeedSweep, performance.check,
                  marked(performance.engineSpeedBalance), false));
}

QImage CPerformancePlots::Render(const DocumentPerformance& performance)
{
    CPerformancePlots plots;
    plots.setAttribute(Qt::WA_DontShowOnScreen);
    plots.Show(performance);
    plots.resize(kImageSize);
    plots.show();  // lays the plots out at their size, off the screen
    return plots.grab().toImage();
}

bool CPerformancePlots::SideBySide() const
{
    return m_charts->direction() == QBoxLayout::LeftToRight;
}

void CPerformancePlots::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const auto direction = event->size().width() >= kSideBySideWidth ? QBoxLayout::LeftToRight
                                                                      : QBoxLayout::TopToBottom;
    if (m_charts->direction() != direction)
        m_charts->setDirection(direction);
}
