#include "optimum/PitchTrim.h"

#include "analysis/OperatingPoint.h"
#include "analysis/PerformanceSweep.h"
#include "optimum/OptimumBlade.h"
#include "propeller/PropellerCase.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <regex>
#include <stdexcept>
#include <string>

namespace {

TEST(PitchTrim, TrimmedDesignMeetsTheDragAtTheDesignPoint)
{
    const CPropellerCase c;
    const AnalysedPropeller design = AnalysedDesign(c);
    const PitchTrim trim = TrimPitch(design);
    const double drag = AircraftDrag(design, 50.0);
    EXPECT_EQ(trim.drag, drag);
    // The designed blade pulls harder than the drag: the trim flattens it.
    EXPECT_LT(trim.bladeAngleChange, 0.0);
    EXPECT_NEAR(trim.thrust, drag, 1e-6 * drag);

    // What the trim reports is what the changed blade does.
    const PerformancePoint point =
        Analyze(WithBladeAngleChange(design, trim.bladeAngleChange), 50.0, 400.0);
    EXPECT_EQ(point.thrust, trim.thrust);
    EXPECT_EQ(point.power, trim.power);
    ASSERT_TRUE(trim.efficiency);
    EXPECT_EQ(*point.efficiency, *trim.efficiency);
    for (std::size_t i = 0; i < design.sections.size(); ++i)
        EXPECT_EQ(WithBladeAngleChange(design, trim.bladeAngleChange).sections[i].bladeAngle,
                  design.sections[i].bladeAngle + trim.bladeAngleChange);

    // The optimum blade needs no more power for the same thrust.
    const OptimumBlade optimum = DesignOptimumBlade(c);
    EXPECT_LE(optimum.power, trim.power * 1.001);
}

TEST(PitchTrim, BladeThatFallsShortIsSetSteeper)
{
    CPropellerCase c;
    c.m_dragArea = 0.02;  // far more drag than the designed blade gives
    c.Compute();
    const AnalysedPropeller design = AnalysedDesign(c);
    ASSERT_LT(Analyze(design, c.m_airspeed, c.m_engineSpeed).thrust, AircraftDrag(design, 50.0));
    const PitchTrim trim = TrimPitch(design);
    EXPECT_GT(trim.bladeAngleChange, 0.0);
    EXPECT_NEAR(trim.thrust, trim.drag, 1e-6 * trim.drag);
    EXPECT_NE(PitchTrimSentence(trim).find("steeper"), std::string::npos);
}

TEST(PitchTrim, SentenceSaysWhatToDoInTheClassicLocale)
{
    const PitchTrim trim = TrimPitch(AnalysedDesign(CPropellerCase()));
    const std::string sentence = PitchTrimSentence(trim);
    const std::regex form(
        "Set every station [0-9]+\\.[0-9] deg flatter to meet the drag at 50 m/s and 400 rev/s: "
        "it then gives 4\\.06 N for [0-9]+ W at efficiency 0\\.[0-9][0-9]\\.");
    EXPECT_TRUE(std::regex_match(sentence, form)) << sentence;

    PitchTrim none = trim;
    none.bladeAngleChange = 0.0004;
    EXPECT_EQ(PitchTrimSentence(none).rfind("The blade meets the drag at 50 m/s and 400 rev/s as "
                                            "it is: it gives 4.06 N for ",
                                            0),
              0u)
        << PitchTrimSentence(none);
}

TEST(PitchTrim, SentenceIgnoresTheProcessLocale)
{
    const PitchTrim trim = TrimPitch(AnalysedDesign(CPropellerCase()));
    const std::string inC = PitchTrimSentence(trim);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "de_DE.UTF-8 is not available (scripts/make-test-locale.sh builds it)";
    const std::string inGerman = PitchTrimSentence(trim);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(inGerman, inC);
}

TEST(PitchTrim, OptimumBladeNeedsNoTrim)
{
    const OptimumBlade optimum = DesignOptimumBlade(CPropellerCase());
    const PitchTrim trim = TrimPitch(optimum.propeller);
    EXPECT_NEAR(trim.bladeAngleChange, 0.0, 1e-6);
}

TEST(PitchTrim, RefusesWhereNoChangeGivesTheDrag)
{
    CPropellerCase c;
    c.m_dragArea = 10.0;  // 15 kN of drag for a 170 mm propeller
    c.Compute();
    try {
        TrimPitch(AnalysedDesign(c));
        ADD_FAILURE() << "trimmed";
    } catch (const Refusal& error) {
        EXPECT_NE(std::string(error.what()).find("No one change of blade angle"), std::string::npos)
            << error.what();
    }
}

}  // namespace
