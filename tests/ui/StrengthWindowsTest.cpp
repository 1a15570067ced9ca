// The strength of a blade in the optimum-blade and 3-D model windows: the
// chart of stress and safety factor against radius, the sentences, the
// material chosen, the model coloured by safety factor. On the offscreen
// platform Qt 3D draws nothing, so the window's colours are what is checked.
#include "export/BladeToJudge.h"
#include "optimum/OptimumBlade.h"
#include "strength/StrengthText.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/model3d/Model3dView.h"
#include "ui/optimum/OptimumView.h"
#include "ui/strength/SafetyColours.h"
#include "ui/strength/StrengthPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QTest>

#include <cmath>

namespace {

// A model is made on a worker thread; under the sanitizers it takes seconds.
constexpr int kModelTimeout = 120000;  // ms

template <class View>
View* OpenFromMenu(AppFixture& fixture, const QString& text)
{
    QAction* item = fixture.MenuItem(QStringLiteral("&View"), text);
    if (item == nullptr || !item->isEnabled())
        return nullptr;
    item->trigger();
    AppFixture::Flush();
    CChildFrame* active = fixture.Frame().ActiveChild();
    return active != nullptr ? dynamic_cast<View*>(active->ChildView()) : nullptr;
}

std::string Sentences(const JudgedStrength& judged, const StrengthBlade& blade, const std::string& material)
{
    std::string text = StrengthSummary(judged, material);
    if (const auto warning = StrengthWarning(judged, material, kDefaultSafetyFactor))
        text += "\n" + *warning;
    if (const auto warning = SolidityWarning(blade))
        text += "\n" + *warning;
    return text;
}

bool Same(const Rgb& colour, const float* rgb)
{
    return colour.red == rgb[0] && colour.green == rgb[1] && colour.blue == rgb[2];
}

}  // namespace

class StrengthWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { AppFixture::ClearSettings(); }

    // The optimum-blade window judges the optimum blade, at the worse of rest
    // and the design point, in PLA until another material is chosen, and
    // follows every recompute.
    void optimumWindowShowsTheOptimumBladesStrength()
    {
        AppFixture fixture;
        COptimumView* view = OpenFromMenu<COptimumView>(fixture, QStringLiteral("&Optimum Blade"));
        QVERIFY(view != nullptr);
        CStrengthPanel* panel = view->Strength();
        QVERIFY(panel->Judged().has_value());
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const BladeToJudge blade = BladeToJudgeOf(DesignOptimumBlade(document.m_case).propeller);
        const JudgedStrength pla = JudgeStrength(blade.blade, blade.propeller, MaterialNamed("PLA"));
        QCOMPARE(panel->SummaryLabel()->text().toStdString(), Sentences(pla, blade.blade, "PLA"));
        QCOMPARE(panel->StressSeries()->count(), static_cast<int>(blade.blade.stations.size()));
        const QPointF root = panel->SafetyFactorSeries()->at(0);
        QCOMPARE(root.x(), blade.blade.stations.front().radius * 1000.0);
        QCOMPARE(root.y(), pla.SafetyFactorAt(0));
        QCOMPARE(panel->StressSeries()->at(0).y(), std::fabs(pla.Worse().stations[0].stress) * 1e-6);

        panel->MaterialBox()->setCurrentText(QStringLiteral("carbon-epoxy"));
        QVERIFY(panel->SummaryLabel()->text().startsWith(QStringLiteral("In carbon-epoxy this blade")));
        const JudgedStrength carbon =
            JudgeStrength(blade.blade, blade.propeller, MaterialNamed("carbon-epoxy"));
        QCOMPARE(panel->Judged()->Worse().leastSafetyFactor, carbon.Worse().leastSafetyFactor);

        document.m_case.m_diameter = 0.2;
        document.Recompute();
        const BladeToJudge larger = BladeToJudgeOf(DesignOptimumBlade(document.m_case).propeller);
        QCOMPARE(panel->Judged()->Worse().stations.back().radius, larger.blade.stations.back().radius);
        QCOMPARE(panel->Blade()->blade.tipRadius, 0.1);
        QVERIFY(panel->SummaryLabel()->text().startsWith(QStringLiteral("In carbon-epoxy")));
    }

    // The 3-D window judges the blade of its model and, when asked, colours
    // the model by it: the hub grey, the report's blade short of a safety
    // factor of 2 in PLA near its middle and green where it keeps it.
    void model3dWindowColoursTheModelBySafetyFactor()
    {
        AppFixture fixture;
        CModel3dView* view = OpenFromMenu<CModel3dView>(fixture, QStringLiteral("&3-D Model"));
        QVERIFY(view != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 1, kModelTimeout);
        QVERIFY(view->Strength()->Judged().has_value());
        QVERIFY(view->Colours().empty());

        view->ColourBySafetyBox()->setChecked(true);
        const std::vector<float>& colours = view->Colours();
        const std::vector<float>& positions = view->Mesh().positions;
        QCOMPARE(colours.size(), positions.size());
        const double root = view->Strength()->Blade()->blade.stations.front().radius * 1000.0;
        bool grey = false, weak = false, holds = false;
        for (std::size_t v = 0; v + 2 < positions.size(); v += 3) {
            const double r = std::hypot(positions[v], positions[v + 1]);
            const float* rgb = &colours[v];
            if (r < root - 0.5) {
                QVERIFY(Same(kHubColour, rgb));
                grey = true;
            } else if (Same(SafetyFactorColour(3.0, 2.0), rgb)) {
                holds = true;
            } else if (std::fabs(r - 55.0) < 2.0) {
                weak = true;
            }
        }
        QVERIFY(grey);
        QVERIFY(holds);
        QVERIFY(weak);

        // Another material recolours it: in carbon/epoxy the whole blade holds.
        view->Strength()->MaterialBox()->setCurrentText(QStringLiteral("carbon-epoxy"));
        for (std::size_t v = 0; v + 2 < positions.size(); v += 3) {
            const double r = std::hypot(positions[v], positions[v + 1]);
            if (r > root + 0.5)
                QVERIFY(Same(SafetyFactorColour(3.0, 2.0), &view->Colours()[v]));
        }
        view->ColourBySafetyBox()->setChecked(false);
        QVERIFY(view->Colours().empty());
    }
};

TAVRA_UI_TEST(StrengthWindowsTest);
#include "StrengthWindowsTest.moc"
