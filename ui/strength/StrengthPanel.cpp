#include "ui/strength/StrengthPanel.h"

#include "strength/StrengthText.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QSignalBlocker>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kMm = 1000.0;
constexpr double kMpa = 1e-6;
// Safety factors above this are drawn at it: a tip without stress would
// flatten everything else.
constexpr double kLargestFactorDrawn = 10.0;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CStrengthPanel::CStrengthPanel(QWidget* parent) : QWidget(parent)
{
    m_material = new QComboBox(this);
    for (const Material& m : KnownMaterials())
        m_material->addItem(ToQString(m.name));
    m_material->setCurrentText(QStringLiteral("PLA"));
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* chart = new QChart;
    chart->setTitle(tr("Strength at the worse of rest and the design point"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    m_stress = new QLineSeries;
    m_stress->setName(tr("Largest stress (MPa)"));
    m_stress->setPen(QPen(QColor(0xb0, 0x30, 0x30), 2.5));
    m_safety = new QLineSeries;
    m_safety->setName(tr("Safety factor"));
    m_safety->setPen(QPen(QColor(0x1f, 0x5f, 0xbf), 2.5));
    m_margin = new QLineSeries;
    m_margin->setName(tr("Least safety factor to keep"));
    m_margin->setPen(QPen(QColor(0x2e, 0x8b, 0x3e), 2.0, Qt::DashLine));
    for (QLineSeries* series : {m_stress, m_safety, m_margin})
        chart->addSeries(series);
    m_radiusAxis = new QValueAxis;
    m_radiusAxis->setTitleText(tr("Radius (mm)"));
    m_radiusAxis->setLabelFormat(QStringLiteral("%g"));
    m_stressAxis = new QValueAxis;
    m_stressAxis->setTitleText(tr("Stress (MPa)"));
    m_stressAxis->setLabelFormat(QStringLiteral("%g"));
    m_safetyAxis = new QValueAxis;
    m_safetyAxis->setTitleText(tr("Safety factor"));
    m_safetyAxis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(m_radiusAxis, Qt::AlignBottom);
    chart->addAxis(m_stressAxis, Qt::AlignLeft);
    chart->addAxis(m_safetyAxis, Qt::AlignRight);
    m_stress->attachAxis(m_radiusAxis);
    m_stress->attachAxis(m_stressAxis);
    for (QLineSeries* series : {m_safety, m_margin}) {
        series->attachAxis(m_radiusAxis);
        series->attachAxis(m_safetyAxis);
    }
    m_view = new QChartView(chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(420, 260);

    auto* materialRow = new QHBoxLayout;
    auto* materialLabel = new QLabel(tr("&Material:"), this);
    materialLabel->setBuddy(m_material);
    materialRow->addWidget(materialLabel);
    materialRow->addWidget(m_material);
    materialRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(materialRow);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_summary);

    connect(m_material, &QComboBox::currentIndexChanged, this, [this] { Judge(); });
}

CStrengthPanel::~CStrengthPanel() = default;

QChart* CStrengthPanel::Chart() const { return m_view->chart(); }

const Material& CStrengthPanel::CurrentMaterial() const
{
    return KnownMaterials()[static_cast<std::size_t>(std::max(0, m_material->currentIndex()))];
}

void CStrengthPanel::ShowBlade(const BladeToJudge& blade)
{
    m_blade = blade;
    Judge();
}

void CStrengthPanel::ChooseMaterial(const std::string& name)
{
    const int index = m_material->findText(ToQString(name));
    if (index >= 0 && index != m_material->currentIndex()) {
        const QSignalBlocker quiet(m_material);  // the blade shown next is judged in it
        m_material->setCurrentIndex(index);
    }
}

void CStrengthPanel::ShowRefusal(const std::string& why)
{
    m_blade.reset();
    m_judged.reset();
    for (QLineSeries* series : {m_stress, m_safety, m_margin})
        series->clear();
    m_summary->setText(ToQString(why));
    emit Judgement();
}

void CStrengthPanel::Judge()
{
    if (!m_blade)
        return;
    const Material& material = CurrentMaterial();
    try {
        m_judged = JudgeStrength(m_blade->blade, m_blade->propeller, material);
    } catch (const std::invalid_argument& refusal) {  // Refusal, and the analysis' own
        ShowRefusal(refusal.what());
        return;
    }
    const BladeStrength& worse = m_judged->Worse();
    QList<QPointF> stress, safety;
    double largestStress = 0.0, largestFactor = Margin();
    for (std::size_t i = 0; i < worse.stations.size(); ++i) {
        const StationStrength& s = worse.stations[i];
        const double r = s.radius * kMm;
        stress.append({r, std::fabs(s.stress) * kMpa});
        const double factor = std::min(m_judged->SafetyFactorAt(i), kLargestFactorDrawn);
        safety.append({r, factor});
        largestStress = std::max(largestStress, std::fabs(s.stress) * kMpa);
        largestFactor = std::max(largestFactor, factor);
    }
    m_stress->replace(stress);
    m_safety->replace(safety);
    const double root = m_blade->blade.stations.front().radius * kMm;
    const double tip = m_blade->blade.tipRadius * kMm;
    m_margin->replace(QList<QPointF>{{root, Margin()}, {tip, Margin()}});
    m_radiusAxis->setRange(0.0, tip);
    m_stressAxis->setRange(0.0, largestStress > 0.0 ? 1.1 * largestStress : 1.0);
    m_safetyAxis->setRange(0.0, 1.1 * largestFactor);
    for (QValueAxis* axis : {m_stressAxis, m_safetyAxis})
        axis->applyNiceNumbers();

    QString text = ToQString(StrengthSummary(*m_judged, material.name));
    if (const auto warning = StrengthWarning(*m_judged, material.name, Margin()))
        text += QStringLiteral("\n") + ToQString(*warning);
    if (const auto warning = SolidityWarning(m_blade->blade))
        text += QStringLiteral("\n") + ToQString(*warning);
    m_summary->setText(text);
    emit Judgement();
}
