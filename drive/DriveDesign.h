#pragma once

#include "drive/DrivePoint.h"
#include "optimum/OptimumBlade.h"

#include <optional>
#include <string>

class CPropellerCase;

// The propeller to design for a drive: the engine speed at which the optimum
// blade, giving the aircraft's drag at the design airspeed, makes the whole
// drive most efficient.
struct DriveDesign {
    double engineSpeed = 0.0;  // rev/s, the chosen one
    OptimumBlade blade;        // the optimum blade at that engine speed
    DrivePoint point;          // that blade on the drive at the design airspeed, at the throttle it needs
    // The optimum blade at the case's own engine speed on the same drive, for
    // comparison; none, with the sentence, where the drive cannot turn it so.
    std::optional<DrivePoint> atCaseEngineSpeed;
    std::string whyNotAtCaseEngineSpeed;
};

// The drive's efficiency (thrust power over the power the cells give up) of
// the optimum blade at one engine speed, none with a sentence where that
// blade cannot be designed or the drive cannot turn it at that speed at
// full throttle or less.
struct EngineSpeedTrial {
    std::optional<OptimumBlade> blade;
    std::optional<DrivePoint> point;
    std::string whyNone;
    double DriveEfficiency() const { return point ? point->figures->driveEfficiency : 0.0; }
};
EngineSpeedTrial TryEngineSpeed(const CPropellerCase& propellerCase, const Drive& drive,
                                double engineSpeed, const OptimumOptions& options = {});

// A search over the engine speed, each step a minimum-loss design
// (DesignOptimumBlade) and its motor point: 40 speeds evenly spaced in their
// logarithm from 1/40 of the motor's free-running speed at full throttle up
// to it, then Boost.Math's Brent minimiser between the best one's
// neighbours. The throttle of each step is the one at which the drive's
// circuit gives the motor the blade's torque at that speed.
// Throws Refusal for a drive CheckDrive refuses, a case without an optimum
// blade at any engine speed, or one the drive cannot turn at any.
DriveDesign DesignForDrive(const CPropellerCase& propellerCase, const Drive& drive,
                           const OptimumOptions& options = {});
