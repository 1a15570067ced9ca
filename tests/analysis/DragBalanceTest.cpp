#include "analysis/DragBalance.h"

#include "analysis/DesignCheck.h"
#include "propeller/PropellerCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

SweepPoint Point(double airspeed, double engineSpeed, double thrust, double drag)
{
    SweepPoint point;
    point.performance.airspeed = airspeed;
    point.performance.engineSpeed = engineSpeed;
    point.performance.thrust = thrust;
    point.aircraftDrag = drag;
    return point;
}

}  // namespace

// Hand-made sweeps (airspeed, engine speed, thrust, drag), so that the
// interpolation and the choice of the crossing can be checked exactly.
TEST(ThrustMeetsDrag, FindsTheFirstCrossingAndInterpolatesAlongTheSweep)
{
    struct Case {
        const char* name;
        std::vector<SweepPoint> sweep;
        std::optional<DragBalance> expected;
    };
    const Case cases[] = {
        {"thrust falls through the drag a quarter of the way",
         {Point(0, 400, 10, 0), Point(10, 400, 6, 2), Point(20, 400, 2, 14)},
         DragBalance{12.5, 400.0, 5.0}},
        {"thrust rises through a constant drag (engine-speed sweep)",
         {Point(50, 200, 1, 5), Point(50, 300, 7, 5), Point(50, 400, 12, 5)},
         DragBalance{50.0, 200.0 + 100.0 * 4.0 / 6.0, 1.0 + 6.0 * 4.0 / 6.0}},
        {"the first of two crossings",
         {Point(0, 400, 6, 0), Point(10, 400, 1, 3), Point(20, 400, 9, 4), Point(30, 400, 2, 8)},
         DragBalance{7.5, 400.0, 2.25}},
        {"thrust equal to drag at a point",
         {Point(0, 400, 5, 0), Point(10, 400, 3, 3), Point(20, 400, 1, 6)},
         DragBalance{10.0, 400.0, 3.0}},
        {"equal at the last point",
         {Point(0, 400, 5, 0), Point(10, 400, 3, 3)}, DragBalance{10.0, 400.0, 3.0}},
        {"thrust above the drag throughout",
         {Point(0, 400, 5, 0), Point(10, 400, 4, 1), Point(20, 400, 3, 2)}, std::nullopt},
        {"thrust below the drag throughout",
         {Point(50, 200, 1, 5), Point(50, 300, 4, 5)}, std::nullopt},
        {"one point, not balanced", {Point(0, 400, 5, 0)}, std::nullopt},
        {"no points", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DragBalance> found = ThrustMeetsDrag(c.sweep);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (!found)
            continue;
        EXPECT_DOUBLE_EQ(found->airspeed, c.expected->airspeed);
        EXPECT_DOUBLE_EQ(found->engineSpeed, c.expected->engineSpeed);
        EXPECT_DOUBLE_EQ(found->thrust, c.expected->thrust);
    }
}

// On the default case's real sweeps the interpolated balance is close to
// where the analysis itself balances thrust and drag, and lies on the side of
// the design point that the design check says.
TEST(ThrustMeetsDrag, OnTheDefaultCasesSweepsIsWhereThrustEqualsDrag)
{
    const AnalysedPropeller p = AnalysedDesign(CPropellerCase());
    const DesignCheck check = CheckDesign(p);

    const std::vector<SweepPoint> speeds = DesignAirspeedSweep(p, kDesignAirspeedSweepPoints);
    const std::optional<DragBalance> top = ThrustMeetsDrag(speeds);
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->engineSpeed, p.designEngineSpeed);
    const PerformancePoint atTop = Analyze(p, top->airspeed, top->engineSpeed);
    EXPECT_NEAR(atTop.thrust / AircraftDrag(p, top->airspeed), 1.0, 0.01);
    EXPECT_EQ(top->airspeed < p.designAirspeed, check.thrustToDrag < 1.0);

    const std::vector<SweepPoint> engine = DesignEngineSpeedSweep(p, kDesignEngineSpeedSweepPoints);
    const std::optional<DragBalance> needed = ThrustMeetsDrag(engine);
    ASSERT_TRUE(needed.has_value());
    EXPECT_EQ(needed->airspeed, p.designAirspeed);
    const PerformancePoint atNeeded = Analyze(p, needed->airspeed, needed->engineSpeed);
    EXPECT_NEAR(atNeeded.thrust / check.drag, 1.0, 0.01);
    EXPECT_EQ(needed->engineSpeed > p.designEngineSpeed, check.thrustToDrag < 1.0);
}

// The standard counts put the design point exactly on both sweeps.
TEST(DesignSweeps, StandardCountsHoldTheDesignPoint)
{
    const AnalysedPropeller p = AnalysedDesign(CPropellerCase());
    const std::vector<SweepPoint> speeds = DesignAirspeedSweep(p, kDesignAirspeedSweepPoints);
    EXPECT_EQ(speeds.at(20).performance.airspeed, p.designAirspeed);
    const std::vector<SweepPoint> engine = DesignEngineSpeedSweep(p, kDesignEngineSpeedSweepPoints);
    EXPECT_EQ(engine.at(10).performance.engineSpeed, p.designEngineSpeed);
}
