#pragma once

#include <QSize>
#include <QWidget>

class CSweepChart;
class QBoxLayout;
class QLabel;
struct DocumentPerformance;

// The plots of the performance window: the design check at a glance, where
// thrust meets drag, and the two charts (against airspeed and against engine
// speed), side by side where there is room and one above the other where
// there is not. Shows an analysis; computes nothing.
class CPerformancePlots : public QWidget {
    Q_OBJECT
public:
    // The size of the exported picture, whatever the window's size.
    static constexpr QSize kImageSize{1200, 640};
    // Narrower than this, the charts go one above the other.
    static constexpr int kSideBySideWidth = 940;

    explicit CPerformancePlots(QWidget* parent = nullptr);

    // An analysed case's performance (DocumentPerformance::Analysed).
    void Show(const DocumentPerformance& performance);
    // The same plots drawn at kImageSize, apart from any window.
    static QImage Render(const DocumentPerformance& performance);

    QLabel* CheckLabel() const { return m_checkLabel; }
    QLabel* BalanceLabel() const { return m_balanceLabel; }
    // The pitch trim of the designed blade, or why there is none.
    QLabel* TrimLabel() const { return m_trimLabel; }
    // The sweeps' warnings, as the CSV carries them; hidden without any.
    QLabel* WarningsLabel() const { return m_warningsLabel; }
    CSweepChart* AirspeedChart() const { return m_airspeedChart; }
    CSweepChart* EngineSpeedChart() const { return m_engineSpeedChart; }
    bool SideBySide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_checkLabel;
    QLabel* m_balanceLabel;
    QLabel* m_trimLabel;
    QLabel* m_warningsLabel;
    CSweepChart* m_airspeedChart;
    CSweepChart* m_engineSpeedChart;
    QBoxLayout* m_charts;
};
