#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// The parts that turn an electric model's propeller: motor, battery (or a
// fixed supply) and speed controller, as their makers state them.

// A brushless motor in the brushed-DC model electric-flight tools use:
// torque = (I - I0) / Kv, back-EMF = omega / Kv, terminal voltage =
// back-EMF + I R, with Kv in rad/s per volt.
struct Motor {
    double kv = 0.0;                 // rev/min per volt, as makers quote it
    double resistance = 0.0;         // ohm, the winding's
    double noLoadCurrent = 0.0;      // A, I0
    // The voltage I0 was measured at (V). Given, I0 grows in proportion to
    // the speed from the no-load speed of that measurement; not given, it is
    // the same at every speed.
    std::optional<double> noLoadVoltage;
    std::optional<double> maxCurrent;  // A, the maker's limit; above it the point warns
    std::optional<double> maxPower;    // W, electrical, likewise
};

// Cells in series.
struct CellPack {
    std::uint32_t cells = 0;
    double cellVoltage = 3.7;        // V, each cell's open-circuit voltage
    double cellResistance = 0.0;     // ohm, each cell's internal resistance
    std::optional<double> capacity;  // mAh; without it no endurance
    double usableFraction = 0.8;     // of the capacity, that a flight may take
    std::optional<double> cRating;   // the largest current is cRating x capacity
};

// A supply of fixed open-circuit voltage (a bench supply, or a pack stated
// as its voltage alone).
struct FixedSupply {
    double voltage = 0.0;     // V
    double resistance = 0.0;  // ohm, internal
};

using PowerSupply = std::variant<CellPack, FixedSupply>;

// The speed controller passes on the throttle's fraction of the battery's
// voltage (averaged PWM); the battery current is the motor current times the
// throttle.
struct SpeedController {
    double resistance = 0.0;           // ohm, in the motor's current path
    std::optional<double> maxCurrent;  // A, its rating; above it the point warns
};

struct Drive {
    Motor motor;
    PowerSupply supply = CellPack{};
    SpeedController controller;
};

// The drive's figures the model uses, in SI units.
double KvInRadiansPerSecondPerVolt(const Motor& motor);
double OpenCircuitVoltage(const PowerSupply& supply);  // V
double SupplyResistance(const PowerSupply& supply);    // ohm
// The charge a flight may take (C), none without a capacity.
std::optional<double> UsableCharge(const PowerSupply& supply);
// The largest current the battery is rated for (A): C rating x capacity.
std::optional<double> BatteryCurrentLimit(const PowerSupply& supply);

// The no-load current (A) at an angular speed (rad/s).
double NoLoadCurrentAt(const Motor& motor, double angularSpeed);

// Why the drive cannot be used, one sentence naming the field, or none:
// Kv, the winding's resistance and the cell count above 0, other
// resistances and currents finite and not negative, a usable fraction above 0 and at most 1, limits above 0, and a
// no-load voltage above the no-load current's drop in the winding.
std::optional<std::string> WhyDriveRefused(const Drive& drive);

// Throws Refusal with WhyDriveRefused's sentence.
void CheckDrive(const Drive& drive);
