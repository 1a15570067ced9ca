#include "export/DriveCsv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A point flown level at 50 m/s with the figures the sentence quotes.
DrivePoint LevelPoint(double rpm, double batteryCurrent, double batteryPower)
{
    DrivePoint point;
    point.airspeed = 50.0;
    point.throttle = 0.75;
    DriveFigures f;
    f.engineSpeed = rpm / 60.0;
    f.aircraftDrag = 4.0608;
    f.motorCurrent = 15.8;
    f.batteryCurrent = batteryCurrent;
    f.batteryPower = batteryPower;
    f.motorEfficiency = 0.892;
    f.propellerEfficiency = 0.868;
    f.driveEfficiency = 0.774;
    point.figures = f;
    return point;
}

}  // namespace

// The chosen speed's saving over the case's own, where there is one; where it
// rounds to nothing the sentence does not announce "0.0 % less power".
TEST(DriveDesignSentence, NamesASavingOnlyWhereThereIsOne)
{
    const std::string start =
        "Design the blade for 23741 rev/min: at 50 m/s it then meets the drag of 4.06 N at "
        "throttle 0.75, the motor drawing 15.8 A and the battery 11.8 A, the drive 77.4 % "
        "efficient (motor 89.2 %, propeller 86.8 %). At the case's own 24000 rev/min the "
        "optimum blade makes the drive 77.4 % efficient and draws 11.9 A from the battery: ";
    const struct {
        double ownBatteryPower;  // W, against the chosen speed's 262 W
        std::string ending;
    } rows[] = {
        {275.0, "the chosen speed needs 4.7 % less power."},
        {262.1, "the case's own speed needs as little power, to within 0.1 %."},
        {262.0, "the case's own speed needs as little power, to within 0.1 %."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ownBatteryPower);
        DriveDesign design;
        design.point = LevelPoint(23741.0, 11.8, 262.0);
        design.atCaseEngineSpeed = LevelPoint(24000.0, 11.9, row.ownBatteryPower);
        EXPECT_EQ(DriveDesignSentence(design), start + row.ending);
    }
}
