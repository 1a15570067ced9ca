#include "drive/DrivePoint.h"

#include "tests/drive/DriveTesting.h"
#include "tests/support/ExpectThrowMessage.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

struct Nonsense {
    const char* what;
    std::function<void(Drive&)> spoil;
    const char* message;
};

const Nonsense kNonsense[] = {
    {"kv 0", [](Drive& d) { d.motor.kv = 0.0; },
     "The motor's Kv is 0; it must be a number above 0 rev/min per volt."},
    {"kv nan", [](Drive& d) { d.motor.kv = std::nan(""); },
     "The motor's Kv is nan; it must be a number above 0 rev/min per volt."},
    {"winding resistance negative", [](Drive& d) { d.motor.resistance = -0.1; },
     "The motor's winding resistance is -0.1; it must be a number above 0 ohm."},
    {"no-load current negative", [](Drive& d) { d.motor.noLoadCurrent = -1.0; },
     "The motor's no-load current is -1; it must be a number of 0 A or more."},
    {"no-load voltage below the winding's drop",
     [](Drive& d) { d.motor.noLoadVoltage = 0.04; },
     "The motor's no-load voltage is 0.04 V; it must be more than the 0.05 V its no-load "
     "current drops in the winding."},
    {"motor current limit 0", [](Drive& d) { d.motor.maxCurrent = 0.0; },
     "The motor's current limit is 0; it must be a number above 0 A."},
    {"0 cells", [](Drive& d) { std::get<CellPack>(d.supply).cells = 0; },
     "The battery's number of cells is 0; it must be 1 or more."},
    {"cell resistance negative", [](Drive& d) { std::get<CellPack>(d.supply).cellResistance = -0.01; },
     "The battery's cell resistance is -0.01; it must be a number of 0 ohm or more."},
    {"capacity 0", [](Drive& d) { std::get<CellPack>(d.supply).capacity = 0.0; },
     "The battery's capacity is 0; it must be a number above 0 mAh."},
    {"usable fraction above 1", [](Drive& d) { std::get<CellPack>(d.supply).usableFraction = 1.5; },
     "The battery's usable fraction is 1.5; it must be above 0 and at most 1."},
    {"supply voltage infinite",
     [](Drive& d) { d.supply = FixedSupply{std::numeric_limits<double>::infinity(), 0.0}; },
     "The supply's voltage is inf; it must be a number above 0 V."},
    {"controller resistance negative", [](Drive& d) { d.controller.resistance = -1e-3; },
     "The speed controller's resistance is -0.001; it must be a number of 0 ohm or more."},
};

TEST(DriveRefusals, NonsenseIsRefusedNamingTheField)
{
    for (const Nonsense& n : kNonsense) {
        SCOPED_TRACE(n.what);
        Drive d = PlainDrive();
        n.spoil(d);
        EXPECT_EQ(WhyDriveRefused(d), std::optional<std::string>(n.message));
        EXPECT_THROW_MSG(SolveDrivePoint(SquareLawLoad(1e-6, 1e-8, 0.0), d, 0.0, 1.0), Refusal,
                         n.message);
    }
    EXPECT_EQ(WhyDriveRefused(PlainDrive()), std::nullopt);
}

TEST(DriveRefusals, AnOperatingPointOutsideItsRangesIsRefused)
{
    const PropellerLoad load = SquareLawLoad(1e-6, 1e-8, 0.0);
    EXPECT_THROW_MSG(SolveDrivePoint(load, PlainDrive(), -1.0, 1.0), Refusal,
                     "The airspeed is -1 m/s; it must be a number of 0 or more.");
    EXPECT_THROW_MSG(SolveDrivePoint(load, PlainDrive(), 10.0, 0.0), Refusal,
                     "The throttle is 0; it must be above 0 and at most 1.");
    EXPECT_THROW_MSG(SolveDrivePoint(load, PlainDrive(), 10.0, 1.01), Refusal,
                     "The throttle is 1.01; it must be above 0 and at most 1.");
}

}  // namespace
