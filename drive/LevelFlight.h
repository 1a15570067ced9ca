#pragma once

#include "drive/DrivePoint.h"

#include <optional>
#include <string>

// Level flight at an airspeed: the drive point at the throttle where the
// propeller's thrust equals the aircraft's drag (TOMS 748 over the throttle,
// to 1e-9), or why there is none: at rest, or with no drag, there is nothing
// to balance; beyond the top speed even full throttle falls short. Throws as
// SolveDrivePoint does.
DrivePoint LevelFlight(const PropellerLoad& load, const Drive& drive, double airspeed);

// What a builder asks of a drive before flying it.
struct FlightSummary {
    DrivePoint staticThrust;          // at rest, full throttle
    std::optional<DrivePoint> topSpeed;  // level flight at full throttle
    std::string whyNoTopSpeed;
    DrivePoint cruise;                // level flight at the cruise airspeed, with its endurance
};

// The top speed: the airspeed where the thrust at full throttle equals the
// drag (TOMS 748 to 1e-6 m/s, from a bracket found by doubling from 10 m/s
// up to 1000 m/s); none, with a sentence, when there is no such airspeed.
FlightSummary Fly(const PropellerLoad& load, const Drive& drive, double cruiseAirspeed);
