#include "drive/DriveDesign.h"

#include "propeller/PropellerCase.h"
#include "tests/drive/DriveTesting.h"
#include "tests/support/ExpectThrowMessage.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DriveDesign, ChosenEngineSpeedIsTheMostEfficientAndItsBladeMeetsTheDrag)
{
    const CPropellerCase c;
    const Drive d = SixCellDrive();
    const DriveDesign design = DesignForDrive(c, d);
    ASSERT_TRUE(design.point.figures);
    const DriveFigures& f = *design.point.figures;
    EXPECT_NEAR(f.thrust, f.aircraftDrag, 1e-6 * f.aircraftDrag);
    EXPECT_NEAR(f.engineSpeed, design.engineSpeed, 1e-6 * design.engineSpeed);
    EXPECT_LE(design.point.throttle, 1.0);
    // No engine speed either side does better.
    for (const double factor : {0.9, 0.97, 1.03, 1.1}) {
        SCOPED_TRACE(factor);
        const EngineSpeedTrial other = TryEngineSpeed(c, d, design.engineSpeed * factor);
        EXPECT_LE(other.DriveEfficiency(), f.driveEfficiency * (1.0 + 1e-9));
    }
    // The case's own 400 rev/s, on the same drive, is no better.
    ASSERT_TRUE(design.atCaseEngineSpeed) << design.whyNotAtCaseEngineSpeed;
    EXPECT_EQ(design.atCaseEngineSpeed->figures->engineSpeed > 0.0, true);
    EXPECT_LE(design.atCaseEngineSpeed->figures->driveEfficiency, f.driveEfficiency);
}

TEST(DriveDesign, AMotorTooWeakForTheDragIsRefused)
{
    const CPropellerCase c;
    Drive d = SixCellDrive();
    d.motor.kv = 100.0;  // 2200 rev/min at 22 V: no 170 mm blade gives 4 N at 50 m/s so slowly
    try {
        (void)DesignForDrive(c, d);
        FAIL() << "no refusal";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(std::string(refusal.what()).rfind("No engine speed from ", 0), 0u)
            << refusal.what();
    }
}

}  // namespace
