#include "strength/StrengthText.h"


#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// A blade's strength with its least safety factor at a radius (m), at an
// airspeed (m/s) and engine speed (rev/s).
BladeStrength Judged(double factor, double radius, double airspeed, double engineSpeed)
{
    BladeStrength s;
    s.airspeed = airspeed;
    s.engineSpeed = engineSpeed;
    s.leastSafetyFactor = factor;
    s.leastSafetyRadius = radius;
    s.breakingEngineSpeed = engineSpeed * std::sqrt(factor);
    return s;
}

struct WarningCase {
    const char* what;
    BladeStrength judged;
    const char* material;
    std::optional<std::string> expected;
};

TEST(StrengthText, WarningsSayWhereTheBladeBreaksAndWhatToDo)
{
    const WarningCase cases[] = {
        {"the builder's example: far below 1 at rest", Judged(0.5, 0.012, 0.0, 400.0),
         "PLA",
         "In PLA this blade breaks near 17,000 rev/min at rest; at 24,000 rev/min its least safety "
         "factor is 0.5 (at 12 mm from the axis). Choose a stronger material, a thicker root, or "
         "let the optimum design keep a safety factor of 2."},
        {"just short of the margin in flight: never rounded up to it",
         Judged(1.99, 0.0551, 50.0, 400.0), "carbon-epoxy",
         "In carbon-epoxy this blade breaks near 34,000 rev/min in flight at the same advance "
         "ratio (70.5 m/s); at 24,000 rev/min and 50 m/s its least safety factor is 1.9 (at 55 mm "
         "from the axis), short of 2. Choose a stronger material, a thicker root, or let the "
         "optimum design keep a safety factor of 2."},
        {"the margin kept", Judged(2.0, 0.02, 0.0, 400.0), "PLA", std::nullopt},
        {"no stress at all", Judged(std::numeric_limits<double>::infinity(), 0.02, 0.0, 400.0), "PLA",
         std::nullopt},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StrengthWarning(c.judged, c.material, 2.0), c.expected);
    }
}

TEST(StrengthText, SummarySaysWhichPointWasTheWorse)
{
    const JudgedStrength weakAtRest{Judged(0.046, 0.01275, 0.0, 400.0), Judged(0.3, 0.02, 50.0, 400.0)};
    EXPECT_EQ(StrengthSummary(weakAtRest, "PLA"),
              "In PLA this blade is judged at rest at 24,000 rev/min (weaker than at the design "
              "point): its least safety factor is 0.046, at 13 mm from the axis, and it breaks "
              "near 5,100 rev/min at rest.");
    const JudgedStrength weakInFlight{Judged(13.0, 0.02, 0.0, 400.0), Judged(12.7, 0.03, 50.0, 400.0)};
    EXPECT_EQ(StrengthSummary(weakInFlight, "PETG"),
              "In PETG this blade is judged at the design point, 24,000 rev/min and 50 m/s (weaker "
              "than at rest): its least safety factor is 12, at 30 mm from the axis, and it breaks "
              "near 86,000 rev/min in flight at the same advance ratio (178 m/s).");
    EXPECT_EQ(StrengthSummary(Judged(4.0, 0.03, 0.0, 500.0), JudgedPoint::Given, "spruce"),
              "In spruce this blade is judged at 30,000 rev/min and 0 m/s: its least safety factor "
              "is 4, at 30 mm from the axis, and it breaks near 60,000 rev/min at rest.");
}

TEST(StrengthText, EngineSpeedsAreGroupedInThousands)
{
    EXPECT_EQ(RevPerMinText(400.0), "24,000");
    EXPECT_EQ(RevPerMinText(20576.0), "1,234,560");
    EXPECT_EQ(RevPerMinText(1.5), "90");
    EXPECT_EQ(RevPerMinText(282.84, true), "17,000");
    EXPECT_EQ(RevPerMinText(1.0, true), "60");
}

StrengthBlade TwoStations(unsigned blades, double rootChord)
{
    StrengthBlade blade;
    blade.blades = blades;
    blade.tipRadius = 0.085;
    blade.stations = {{0.0125, rootChord, 0.9, {}}, {0.05, 0.02, 0.5, {}}};
    return blade;
}

TEST(StrengthText, OverlappingBladesAreNamedWhereTheyOverlapMost)
{
    EXPECT_EQ(SolidityWarning(TwoStations(2, 0.056)),
              "The blades overlap: at 12 mm from the axis their 2 chords of 56 mm fill 1.4 times "
              "the circle there. A larger diameter, a higher engine speed or a larger angle of "
              "attack makes the blades narrower.");
    // 2 x 39 mm on a circle of 78.5 mm: they just do not meet.
    EXPECT_EQ(SolidityWarning(TwoStations(2, 0.039)), std::nullopt);
}

}  // namespace
