#include "drive/LevelFlight.h"

#include "analysis/AnalysedPropeller.h"
#include "optimum/OptimumBlade.h"
#include "propeller/PropellerCase.h"
#include "tests/drive/DriveTesting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

TEST(LevelFlight, ThrottleIsTheOneAtWhichThrustEqualsDragByHand)
{
    // Thrust 2e-6 w^2 equals drag 0.001 V^2 at w = V sqrt(500); the motor
    // then carries 4e-8 w^2 of torque, and the throttle follows from the
    // circuit with no supply resistance: t U = w / Kv + I R.
    const PropellerLoad load = SquareLawLoad(2e-6, 4e-8, 0.001);
    const Drive d = PlainDrive();
    const double kv = 1000.0 * kTwoPi / 60.0;
    for (const double V : {10.0, 20.0, 25.0}) {
        SCOPED_TRACE(V);
        const double w = V * std::sqrt(500.0);
        const double current = 4e-8 * w * w * kv + 0.5;
        const double throttle = (w / kv + current * 0.1) / 12.0;
        const DrivePoint level = LevelFlight(load, d, V);
        ASSERT_TRUE(level.figures) << level.whyNone;
        EXPECT_NEAR(level.throttle, throttle, 1e-8);
        EXPECT_NEAR(level.figures->thrust, level.figures->aircraftDrag, 1e-6 * 0.001 * V * V);
        EXPECT_NEAR(level.figures->motorCurrent, current, 1e-6 * current);
    }
}

TEST(LevelFlight, BeyondTheTopSpeedAndAtRestThereIsNone)
{
    const PropellerLoad load = SquareLawLoad(2e-6, 4e-8, 0.001);
    const DrivePoint fast = LevelFlight(load, PlainDrive(), 200.0);
    EXPECT_FALSE(fast.figures);
    EXPECT_NE(fast.whyNone.find("At 200 m/s even full throttle gives "), std::string::npos)
        << fast.whyNone;
    EXPECT_NE(fast.whyNone.find("N of drag: it is beyond the top speed."), std::string::npos);
    EXPECT_EQ(LevelFlight(load, PlainDrive(), 0.0).whyNone,
              "At 0 m/s the aircraft has no drag for the thrust to equal.");
}

TEST(LevelFlight, TopSpeedIsWhereFullThrottleMeetsTheDrag)
{
    const PropellerLoad load = SquareLawLoad(2e-6, 4e-8, 0.001);
    const FlightSummary flight = Fly(load, PlainDrive(), 20.0);
    ASSERT_TRUE(flight.topSpeed) << flight.whyNoTopSpeed;
    const DriveFigures& top = *flight.topSpeed->figures;
    EXPECT_EQ(flight.topSpeed->throttle, 1.0);
    EXPECT_NEAR(top.thrust, top.aircraftDrag, 1e-5 * top.aircraftDrag);
    // By hand at full throttle: w solves 4e-8 w^2 + w/(Kv^2 R) = (U/R - I0)/Kv,
    // and V = w / sqrt(500).
    const double kv = 1000.0 * kTwoPi / 60.0;
    const double b = 1.0 / (kv * kv * 0.1);
    const double q = -(12.0 / 0.1 - 0.5) / kv;
    const double w = (-b + std::sqrt(b * b - 4.0 * 4e-8 * q)) / (2.0 * 4e-8);
    EXPECT_NEAR(flight.topSpeed->airspeed, w / std::sqrt(500.0), 1e-5);
    // Static thrust at full throttle, and the cruise's level flight.
    ASSERT_TRUE(flight.staticThrust.figures);
    EXPECT_EQ(flight.staticThrust.airspeed, 0.0);
    EXPECT_NEAR(flight.staticThrust.figures->thrust, 2e-6 * w * w, 1e-6 * 2e-6 * w * w);
    ASSERT_TRUE(flight.cruise.figures);
    EXPECT_NEAR(flight.cruise.figures->thrust, 0.4, 1e-6);
}

TEST(LevelFlight, TheOptimumBladeOnItsMotorFliesLevelAtTheDesignAirspeed)
{
    const CPropellerCase c;
    const OptimumBlade blade = DesignOptimumBlade(c);
    Drive d = SixCellDrive();
    std::get<CellPack>(d.supply).cRating = 25.0;
    const PropellerLoad load = LoadOf(blade.propeller);
    const FlightSummary flight = Fly(load, d, 50.0);
    ASSERT_TRUE(flight.cruise.figures) << flight.cruise.whyNone;
    const DriveFigures& cruise = *flight.cruise.figures;
    EXPECT_NEAR(cruise.thrust, cruise.aircraftDrag, 1e-6 * cruise.aircraftDrag);
    EXPECT_LT(flight.cruise.throttle, 1.0);
    ASSERT_TRUE(cruise.endurance);
    EXPECT_NEAR(*cruise.endurance, 2200.0 * 3.6 * 0.8 / cruise.batteryCurrent, 1e-9);
    // Faster than the cruise at full throttle, and slower than windmilling.
    ASSERT_TRUE(flight.topSpeed) << flight.whyNoTopSpeed;
    EXPECT_GT(flight.topSpeed->airspeed, 50.0);
    EXPECT_NEAR(flight.topSpeed->figures->thrust, flight.topSpeed->figures->aircraftDrag,
                1e-4 * flight.topSpeed->figures->aircraftDrag);
    EXPECT_GT(flight.staticThrust.figures->thrust, cruise.thrust);
}

}  // namespace
