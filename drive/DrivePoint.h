#pragma once

#include "analysis/AnalysisWarnings.h"
#include "drive/Drive.h"
#include "drive/PropellerLoad.h"

#include <optional>
#include <string>
#include <vector>

// The drive's figures where the motor's torque equals the propeller's.
struct DriveFigures {
    double motorVoltage = 0.0;     // V, at the motor's terminals
    double motorCurrent = 0.0;     // A
    double engineSpeed = 0.0;      // rev/s
    double thrust = 0.0;           // N
    double torque = 0.0;           // N m, the propeller's, equal to the motor's
    double aircraftDrag = 0.0;     // N, at the point's airspeed
    double shaftPower = 0.0;       // W, torque x angular speed
    double electricalPower = 0.0;  // W, at the motor's terminals
    double motorEfficiency = 0.0;  // shaft over electrical power
    // Thrust x airspeed over shaft power, and over the power the cells give
    // up (open-circuit voltage x battery current): the drive's overall
    // efficiency, every loss from the cells to the wake included.
    double propellerEfficiency = 0.0;
    double driveEfficiency = 0.0;
    double batteryCurrent = 0.0;   // A, throttle x motor current
    double batteryVoltage = 0.0;   // V, at its terminals under load
    double batteryPower = 0.0;     // W, open-circuit voltage x battery current
    std::optional<double> endurance;  // s, the usable charge at this battery current
    PointWarnings analysisWarnings;   // of the propeller's analysis there
    std::vector<std::string> limitWarnings;  // currents and powers beyond a part's limit
};

// One airspeed and throttle: the figures, or why there are none.
struct DrivePoint {
    double airspeed = 0.0;  // m/s
    double throttle = 0.0;  // fraction of the battery's voltage passed on
    std::optional<DriveFigures> figures;
    std::string whyNone;    // the sentence when there are no figures

    // The limit warnings, then the analysis's, or the sentence: none holds a
    // comma or a semicolon, so they can be joined by "; " in a CSV field.
    std::vector<std::string> Warnings() const;
};

// The motor's speed (rad/s) where its torque is zero, at a throttle: no more
// than 0 where it does not turn.
double FreeRunningSpeed(const Drive& drive, double throttle);

// The engine speed at which the motor's torque (I - I0) / Kv equals the
// propeller's, between 1 % of the motor's free-running speed at that throttle
// and that speed: from a first guess (where the motor's torque meets one
// growing with the square of the speed from the propeller's at the
// free-running speed), secant steps until the balance is bracketed, then
// Boost.Math's TOMS 748 to a billionth of the free-running speed; the figures
// are those of the analysis nearest the balance. The motor current at
// an angular speed w follows from the circuit:
//   throttle x (U - throttle x I Rb) - I Resc = w / Kv + I R,
//   I = (throttle U - w / Kv) / (R + Resc + throttle^2 Rb),
// U and Rb the supply's open-circuit voltage and internal resistance.
// No figures, with a sentence, when the motor does not turn at that throttle
// (its stall current is no more than its no-load current), when the air
// turns the propeller at the motor's free-running speed (it windmills: the
// motor would brake it as a generator) or when the propeller needs more
// torque than the motor gives even at 1 % of that speed (it stalls the motor).
// Throws Refusal for a drive CheckDrive refuses, an airspeed that is not a
// finite number of 0 or more, or a throttle not above 0 and at most 1.
DrivePoint SolveDrivePoint(const PropellerLoad& load, const Drive& drive, double airspeed,
                           double throttle);
