#include "analysis/PerformanceSweep.h"

#include "propeller/PropellerCase.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

TEST(EvenlySpaced, RunsFromFirstToExactlyLast)
{
    const std::vector<double> five = EvenlySpaced(0.0, 75.0, 5);
    EXPECT_EQ(five, (std::vector<double>{0.0, 18.75, 37.5, 56.25, 75.0}));
    const std::vector<double> many = EvenlySpaced(200.0, 600.0, 49);
    EXPECT_EQ(many.front(), 200.0);
    EXPECT_EQ(many.back(), 600.0);
    for (std::size_t i = 1; i < many.size(); ++i)
        EXPECT_GT(many[i], many[i - 1]);
    EXPECT_EQ(EvenlySpaced(3.0, 9.0, 1), std::vector<double>{3.0});
    EXPECT_THROW(EvenlySpaced(0.0, 1.0, 0), Refusal);
    EXPECT_THROW(EvenlySpaced(0.0, std::numeric_limits<double>::quiet_NaN(), 3),
                 Refusal);
}

// The drag line is the case's own drag law, so at the design airspeed it is
// the design's drag: q x A = 203.04 W / 50 m/s for the default case.
TEST(AircraftDrag, IsTheCasesDynamicPressureTimesDragArea)
{
    const CPropellerCase c;
    const AnalysedPropeller p = AnalysedDesign(c);
    EXPECT_EQ(AircraftDrag(p, 50.0), c.m_dynamicPressure * c.m_dragArea);
    EXPECT_NEAR(AircraftDrag(p, 50.0) * 50.0, 203.04, 0.005);
    EXPECT_EQ(AircraftDrag(p, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(AircraftDrag(p, 75.0), 2.25 * AircraftDrag(p, 50.0));
}

TEST(DesignAirspeedSweep, FromStaticThrustToOneAndAHalfTimesTheDesignSpeed)
{
    const AnalysedPropeller p = AnalysedDesign(CPropellerCase());
    const std::vector<SweepPoint> sweep = DesignAirspeedSweep(p, 31);
    ASSERT_EQ(sweep.size(), 31u);
    EXPECT_EQ(sweep.front().performance.airspeed, 0.0);
    EXPECT_EQ(sweep.back().performance.airspeed, 75.0);
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        SCOPED_TRACE(i);
        const SweepPoint& point = sweep[i];
        EXPECT_TRUE(point.performance.AllConverged());
        EXPECT_EQ(point.performance.engineSpeed, 400.0);
        EXPECT_EQ(point.aircraftDrag, AircraftDrag(p, point.performance.airspeed));
        // Past the stalled start a fixed blade's thrust falls with speed as
        // the drag grows, so they meet once.
        if (point.performance.airspeed > 20.0) {
            EXPECT_LT(point.performance.thrust, sweep[i - 1].performance.thrust);
            EXPECT_GT(point.aircraftDrag, sweep[i - 1].aircraftDrag);
        }
    }
    EXPECT_GT(sweep.front().performance.thrust, 0.0);
    EXPECT_LT(sweep.back().performance.thrust, sweep.back().aircraftDrag);
}

TEST(DesignEngineSpeedSweep, FromHalfToOneAndAHalfTimesTheDesignEngineSpeed)
{
    const CPropellerCase c;
    const AnalysedPropeller p = AnalysedDesign(c);
    const std::vector<SweepPoint> sweep = DesignEngineSpeedSweep(p, 11);
    ASSERT_EQ(sweep.size(), 11u);
    EXPECT_EQ(sweep.front().performance.engineSpeed, 200.0);
    EXPECT_EQ(sweep[5].performance.engineSpeed, 400.0);
    EXPECT_EQ(sweep.back().performance.engineSpeed, 600.0);
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(sweep[i].performance.AllConverged());
        EXPECT_EQ(sweep[i].performance.airspeed, 50.0);
        EXPECT_EQ(sweep[i].aircraftDrag, c.m_dynamicPressure * c.m_dragArea);
        if (i > 0) {
            EXPECT_GT(sweep[i].performance.thrust, sweep[i - 1].performance.thrust);
            EXPECT_GT(sweep[i].performance.power, sweep[i - 1].performance.power);
        }
    }
    // Slowed to half its speed the blade windmills: it brakes the aircraft
    // and the air drives it, so it has no efficiency.
    EXPECT_LT(sweep.front().performance.thrust, 0.0);
    EXPECT_LT(sweep.front().performance.power, 0.0);
    EXPECT_FALSE(sweep.front().performance.efficiency.has_value());
}

TEST(SweepAirspeeds, RefusesAnyPointAnalyzeRefuses)
{
    const AnalysedPropeller p = AnalysedDesign(CPropellerCase());
    const double airspeeds[] = {10.0, -1.0};
    EXPECT_THROW(SweepAirspeeds(p, airspeeds, 400.0), Refusal);
    const double engineSpeeds[] = {400.0, 0.0};
    EXPECT_THROW(SweepEngineSpeeds(p, 50.0, engineSpeeds), Refusal);
}
