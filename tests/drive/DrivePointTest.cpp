#include "drive/DrivePoint.h"

#include "analysis/AnalysedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "tests/drive/DriveTesting.h"
#include "optimum/OptimumBlade.h"
#include "propeller/PropellerCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// One row of the hand-worked table: a drive, a point, and what it gives.
struct HandCase {
    const char* name;
    Drive drive;
    double airspeed;
    double throttle;
};

Drive WithPack(double cellResistance, double capacity, double escResistance)
{
    Drive drive = PlainDrive();
    drive.supply = CellPack{3, 4.0, cellResistance, capacity, 0.8, std::nullopt};
    drive.controller.resistance = escResistance;
    return drive;
}

Drive WithNoLoadVoltage()
{
    Drive drive = WithPack(0.002, 2200.0, 0.01);
    drive.motor.noLoadVoltage = 10.0;
    return drive;
}

Drive OnFixedSupply()
{
    Drive drive = PlainDrive();
    drive.supply = FixedSupply{12.0, 0.05};
    return drive;
}

class HandWorkedTable : public testing::TestWithParam<HandCase> {};

// Thrust 2e-6 w^2 N, torque 4e-8 w^2 N m, drag 0.001 V^2 N.
constexpr double kThrustPerW2 = 2e-6;
constexpr double kTorquePerW2 = 4e-8;
constexpr double kDragPerV2 = 0.001;

TEST_P(HandWorkedTable, EveryFigureIsTheCircuitsAndTheLoadsBalance)
{
    const HandCase& c = GetParam();
    const Drive& d = c.drive;
    const DrivePoint point =
        SolveDrivePoint(SquareLawLoad(kThrustPerW2, kTorquePerW2, kDragPerV2), d, c.airspeed,
                        c.throttle);
    ASSERT_TRUE(point.figures) << point.whyNone;
    const DriveFigures& f = *point.figures;

    // By hand: Kv in rad/s per volt, the supply, the circuit's resistance.
    const double kv = d.motor.kv * kTwoPi / 60.0;
    double cells = 0.0, perCell = 0.0, cellR = 0.0, supplyU = 0.0, supplyR = 0.0;
    std::optional<double> capacityMah;
    if (const auto* pack = std::get_if<CellPack>(&d.supply)) {
        cells = pack->cells;
        perCell = pack->cellVoltage;
        cellR = pack->cellResistance;
        supplyU = cells * perCell;
        supplyR = cells * cellR;
        capacityMah = pack->capacity;
    } else {
        supplyU = std::get<FixedSupply>(d.supply).voltage;
        supplyR = std::get<FixedSupply>(d.supply).resistance;
    }
    const double t = c.throttle;
    const double R = d.motor.resistance + d.controller.resistance + t * t * supplyR;
    // I0 = c0 + c1 w: constant, or in proportion to the speed from its measurement.
    double c0 = d.motor.noLoadCurrent, c1 = 0.0;
    if (d.motor.noLoadVoltage) {
        c1 = d.motor.noLoadCurrent / (kv * (*d.motor.noLoadVoltage -
                                            d.motor.noLoadCurrent * d.motor.resistance));
        c0 = 0.0;
    }
    // Motor torque (I - I0)/Kv with I = (t U - w/Kv)/R equals k w^2:
    // k w^2 + (1/(Kv^2 R) + c1/Kv) w - (t U / R - c0)/Kv = 0.
    const double a = kTorquePerW2;
    const double b = 1.0 / (kv * kv * R) + c1 / kv;
    const double q = -(t * supplyU / R - c0) / kv;
    const double w = (-b + std::sqrt(b * b - 4.0 * a * q)) / (2.0 * a);
    const double current = (t * supplyU - w / kv) / R;
    const double motorVoltage = w / kv + current * d.motor.resistance;
    const double shaftPower = kTorquePerW2 * w * w * w;
    const double thrust = kThrustPerW2 * w * w;
    const double batteryCurrent = t * current;

    const double tight = 1e-8;
    EXPECT_NEAR(f.engineSpeed, w / kTwoPi, tight * w);
    EXPECT_NEAR(f.motorCurrent, current, tight * current);
    EXPECT_NEAR(f.motorVoltage, motorVoltage, tight * motorVoltage);
    EXPECT_NEAR(f.thrust, thrust, tight * thrust);
    EXPECT_NEAR(f.torque, kTorquePerW2 * w * w, tight * f.torque);
    EXPECT_DOUBLE_EQ(f.aircraftDrag, kDragPerV2 * c.airspeed * c.airspeed);
    EXPECT_NEAR(f.shaftPower, shaftPower, tight * shaftPower);
    EXPECT_NEAR(f.electricalPower, motorVoltage * current, tight * shaftPower);
    EXPECT_NEAR(f.motorEfficiency, shaftPower / (motorVoltage * current), tight);
    EXPECT_NEAR(f.propellerEfficiency, thrust * c.airspeed / shaftPower, tight);
    EXPECT_NEAR(f.batteryCurrent, batteryCurrent, tight * batteryCurrent);
    EXPECT_NEAR(f.batteryVoltage, supplyU - batteryCurrent * supplyR, tight * supplyU);
    EXPECT_NEAR(f.batteryPower, supplyU * batteryCurrent, tight * shaftPower);
    EXPECT_NEAR(f.driveEfficiency, thrust * c.airspeed / (supplyU * batteryCurrent), tight);
    if (capacityMah) {
        ASSERT_TRUE(f.endurance);
        // 80 % of the capacity in coulombs over the battery's current.
        EXPECT_NEAR(*f.endurance, *capacityMah * 3.6 * 0.8 / batteryCurrent,
                    tight * *f.endurance);
    } else {
        EXPECT_FALSE(f.endurance);
    }
    // The power balance closes: the cells give what the parts take.
    const double losses = current * current * (d.motor.resistance + d.controller.resistance) +
                          batteryCurrent * batteryCurrent * supplyR;
    EXPECT_NEAR(f.batteryPower,
                f.shaftPower + losses + w / kv * (c0 + c1 * w), 1e-6 * f.batteryPower);
}

INSTANTIATE_TEST_SUITE_P(
    Drive, HandWorkedTable,
    testing::Values(HandCase{"lossless_outside_the_winding_full", PlainDrive(), 0.0, 1.0},
                    HandCase{"lossless_half_throttle_flying", PlainDrive(), 20.0, 0.5},
                    HandCase{"pack_and_controller_losses", WithPack(0.004, 2200.0, 0.02), 15.0, 0.8},
                    HandCase{"no_load_current_from_its_voltage", WithNoLoadVoltage(), 10.0, 0.6},
                    HandCase{"fixed_supply", OnFixedSupply(), 5.0, 0.9}),
    [](const testing::TestParamInfo<HandCase>& row) { return std::string(row.param.name); });

TEST(DriveMotorIdentities, NoLoadSpeedIsKvTimesTheVoltageLessTheNoLoadDrop)
{
    Drive d = PlainDrive();
    d.controller.resistance = 0.0;
    const double kv = 1000.0 * kTwoPi / 60.0;
    EXPECT_DOUBLE_EQ(FreeRunningSpeed(d, 1.0), kv * (12.0 - 0.5 * 0.1));
    // A propeller that takes no torque lets the motor run free at that speed
    // on its no-load current.
    const DrivePoint free = SolveDrivePoint(SquareLawLoad(0.0, 0.0, 0.0), d, 0.0, 1.0);
    ASSERT_TRUE(free.figures);
    EXPECT_DOUBLE_EQ(free.figures->engineSpeed * 60.0, 1000.0 * (12.0 - 0.5 * 0.1));
    EXPECT_NEAR(free.figures->motorCurrent, 0.5, 1e-12);
}

TEST(DriveMotorIdentities, HeavierPropellersDrawTowardTheStallCurrent)
{
    // Each propeller ten times as hard to turn: the current climbs toward
    // U / R = 120 A and never passes it.
    const Drive d = PlainDrive();
    double last = 0.0;
    for (const double k : {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3}) {
        const DrivePoint p = SolveDrivePoint(SquareLawLoad(0.0, k, 0.0), d, 0.0, 1.0);
        ASSERT_TRUE(p.figures) << p.whyNone;
        EXPECT_GT(p.figures->motorCurrent, last);
        EXPECT_LT(p.figures->motorCurrent, 12.0 / 0.1);
        last = p.figures->motorCurrent;
    }
    EXPECT_GT(last, 0.95 * 120.0);
}

// The default case's optimum blade on a six-cell drive.
TEST(DriveMotorIdentities, MotorTorqueAtTheAnalysedPointReproducesItsEngineSpeed)
{
    const CPropellerCase c;
    const AnalysedPropeller blade = DesignOptimumBlade(c).propeller;
    const Drive d = SixCellDrive();
    for (const double V : {0.0, 30.0, 50.0}) {
        SCOPED_TRACE(V);
        const DrivePoint p = SolveDrivePoint(LoadOf(blade), d, V, 0.8);
        ASSERT_TRUE(p.figures) << p.whyNone;
        const DriveFigures& f = *p.figures;
        const double kv = 1500.0 * kTwoPi / 60.0;
        const double w = f.engineSpeed * kTwoPi;
        // The analysis at that speed takes the motor's torque (I - I0)/Kv...
        const PerformancePoint at = Analyze(blade, V, f.engineSpeed);
        EXPECT_NEAR(at.torque, (f.motorCurrent - 1.0) / kv, 1e-7 * at.torque);
        EXPECT_EQ(at.thrust, f.thrust);
        // ...and the terminal voltage less the winding's drop turns it at that speed.
        EXPECT_NEAR((f.motorVoltage - f.motorCurrent * 0.05) * kv, w, 1e-9 * w);
        EXPECT_NEAR(f.motorVoltage,
                    0.8 * (22.2 - 0.8 * f.motorCurrent * 0.018) - f.motorCurrent * 0.01, 1e-9);
        EXPECT_GT(f.motorEfficiency, 0.5);
        EXPECT_LT(f.motorEfficiency, 1.0);
        EXPECT_LE(f.driveEfficiency, f.propellerEfficiency * f.motorEfficiency);
    }
}

TEST(DriveWithoutOperatingPoint, EachCaseSaysWhyInOneSentence)
{
    Drive d = PlainDrive();
    // 0.05 x 12 V drives 6 A into 0.1 ohm at rest... make I0 larger than that.
    d.motor.noLoadCurrent = 7.0;
    EXPECT_EQ(SolveDrivePoint(SquareLawLoad(0.0, 1e-8, 0.0), d, 0.0, 0.05).whyNone,
              "At 0 m/s and throttle 0.05 the motor does not turn: the current the controller "
              "lets through is no more than its no-load current.");

    // Torque negative at every speed: the air drives the propeller.
    const PropellerLoad windmill{[](double, double) { return LoadPoint{-1.0, -0.01, {}}; },
                                 [](double) { return 0.0; }};
    EXPECT_EQ(SolveDrivePoint(windmill, PlainDrive(), 40.0, 0.3).whyNone,
              "At 40 m/s and throttle 0.3 the air turns the propeller at the motor's "
              "free-running speed of 3550 rev/min: it windmills and the motor would brake it "
              "as a generator.");

    // A propeller that takes far more than the stall torque at any speed.
    const PropellerLoad brake{[](double, double) { return LoadPoint{0.0, 100.0, {}}; },
                              [](double) { return 0.0; }};
    const DrivePoint stalled = SolveDrivePoint(brake, PlainDrive(), 0.0, 1.0);
    EXPECT_FALSE(stalled.figures);
    EXPECT_EQ(stalled.whyNone,
              "At 0 m/s and throttle 1 the propeller stalls the motor: it needs more torque "
              "than the motor gives even at 119 rev/min (1 % of its free-running speed).");
    EXPECT_EQ(stalled.Warnings(), std::vector<std::string>{stalled.whyNone});
}

TEST(DriveLimits, EachPartBeyondItsLimitWarnsAndOnlyThen)
{
    // At rest and full throttle the plain drive with the load below draws
    // about 60 A of 12 V.
    const PropellerLoad load = SquareLawLoad(1e-6, 4e-7, 0.0);
    Drive d = PlainDrive();
    const DriveFigures base = *SolveDrivePoint(load, d, 0.0, 1.0).figures;
    EXPECT_TRUE(base.limitWarnings.empty());
    d.motor.maxCurrent = base.motorCurrent * 0.9;
    d.motor.maxPower = base.electricalPower * 0.9;
    d.controller.maxCurrent = base.motorCurrent * 0.95;
    d.supply = CellPack{3, 4.0, 0.0, 1000.0, 0.8, base.batteryCurrent * 0.9};
    const DriveFigures over = *SolveDrivePoint(load, d, 0.0, 1.0).figures;
    ASSERT_EQ(over.limitWarnings.size(), 4u);
    EXPECT_EQ(over.limitWarnings[0].rfind("the motor's current of ", 0), 0u);
    EXPECT_EQ(over.limitWarnings[1].rfind("the motor's power of ", 0), 0u);
    EXPECT_EQ(over.limitWarnings[2].rfind("the speed controller's current of ", 0), 0u);
    EXPECT_EQ(over.limitWarnings[3].rfind("the battery's current of ", 0), 0u);
    for (const std::string& text : over.limitWarnings)
        EXPECT_EQ(text.find_first_of(",;"), std::string::npos) << text;
    d.motor.maxCurrent = base.motorCurrent * 1.1;
    d.motor.maxPower = base.electricalPower * 1.1;
    d.controller.maxCurrent = base.motorCurrent * 1.1;
    d.supply = CellPack{3, 4.0, 0.0, 1000.0, 0.8, base.batteryCurrent * 1.1};
    EXPECT_TRUE(SolveDrivePoint(load, d, 0.0, 1.0).figures->limitWarnings.empty());
}

}  // namespace
