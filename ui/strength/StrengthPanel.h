#pragma once

#include "export/BladeToJudge.h"
#include "strength/StrengthJudgement.h"

#include <QWidget>

#include <optional>
#include <string>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QValueAxis;

// A blade's strength as the optimum-blade and 3-D windows show it: the
// material it is judged in (a choice of the materials table), the largest
// stress at each station and its safety factor against the radius, at the
// worse of rest at the design engine speed and the design point, beside the
// least safety factor a builder should keep; and the sentences every exit
// of a blade says (where it is weakest, the engine speed that breaks it,
// the warnings).
class CStrengthPanel : public QWidget {
    Q_OBJECT
public:
    explicit CStrengthPanel(QWidget* parent = nullptr);
    ~CStrengthPanel() override;

    // Judges the blade in the panel's material and shows it.
    void ShowBlade(const BladeToJudge& blade);
    // Judges in the named material of the table from now on (as the
    // optimum's limits choose it); a name the table has not is left alone.
    void ChooseMaterial(const std::string& name);
    // Shows why there is no blade to judge, in place of the chart.
    void ShowRefusal(const std::string& why);

    // The judgement shown; none while there is no blade or it could not be
    // judged.
    const std::optional<JudgedStrength>& Judged() const { return m_judged; }
    const std::optional<BladeToJudge>& Blade() const { return m_blade; }
    const Material& CurrentMaterial() const;
    // The least safety factor the panel holds the blade to.
    double Margin() const { return kDefaultSafetyFactor; }

    QComboBox* MaterialBox() const { return m_material; }
    QLabel* SummaryLabel() const { return m_summary; }
    QChart* Chart() const;
    // Against radius (mm): stress (MPa) and safety factor at the worse point.
    QLineSeries* StressSeries() const { return m_stress; }
    QLineSeries* SafetyFactorSeries() const { return m_safety; }
    QLineSeries* MarginSeries() const { return m_margin; }

signals:
    // A blade was judged anew (a new blade or a new material).
    void Judgement();

private:
    void Judge();

    std::optional<BladeToJudge> m_blade;
    std::optional<JudgedStrength> m_judged;
    QComboBox* m_material;
    QLabel* m_summary;
    QChartView* m_view;
    QLineSeries* m_stress;
    QLineSeries* m_safety;
    QLineSeries* m_margin;
    QValueAxis* m_radiusAxis;
    QValueAxis* m_stressAxis;
    QValueAxis* m_safetyAxis;
};
