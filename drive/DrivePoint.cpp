#include "drive/DrivePoint.h"

#include "numerics/Constants.h"
#include "text/Refusal.h"

#include <boost/math/tools/toms748_solve.hpp>
#include <fmt/format.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The lowest speed tried, as a fraction of the free-running speed, and the
// tolerance of the angular speed, relative to it: the analysis's torque
// with polars is sure to about 1e-6, so finer is noise.
constexpr double kLowestSpeedFraction = 0.01;
constexpr double kRelativeSpeedTolerance = 1e-9;
constexpr std::uintmax_t kMaxIterations = 60;
// How far past the secant's root a step toward the balance goes.
constexpr double kOvershoot = 1.3;

// The drive's circuit at one throttle.
struct Circuit {
    double kv;            // rad/s per volt
    double voltage;       // V, throttle x open-circuit voltage
    double resistance;    // ohm, motor + controller + throttle^2 x supply
    const Motor& motor;

    double Current(double w) const { return (voltage - w / kv) / resistance; }
    double Torque(double w) const { return (Current(w) - NoLoadCurrentAt(motor, w)) / kv; }
    // The speed where the motor's torque, A - B w, meets k w^2, a propeller's
    // whose torque grows with the square of the speed.
    double SquareLawMeeting(double k) const
    {
        const double perSpeed = motor.noLoadVoltage ? NoLoadCurrentAt(motor, 1.0) : 0.0;
        const double fixed = motor.noLoadVoltage ? 0.0 : motor.noLoadCurrent;
        const double A = (voltage / resistance - fixed) / kv;
        const double B = (1.0 / (kv * resistance) + perSpeed) / kv;
        return 2.0 * A / (B + std::sqrt(B * B + 4.0 * k * A));
    }
    // Where the motor's torque is zero: I(w) = I0(w), I0 = c w or constant.
    double FreeRunningSpeed() const
    {
        if (motor.noLoadVoltage) {
            const double perSpeed = NoLoadCurrentAt(motor, 1.0);
            return voltage / (1.0 / kv + perSpeed * resistance);
        }
        return kv * (voltage - motor.noLoadCurrent * resistance);
    }
};

Circuit CircuitOf(const Drive& drive, double throttle)
{
    return {KvInRadiansPerSecondPerVolt(drive.motor), throttle * OpenCircuitVoltage(drive.supply),
            drive.motor.resistance + drive.controller.resistance +
                throttle * throttle * SupplyResistance(drive.supply),
            drive.motor};
}

// One analysis of the propeller while the speed is sought.
struct Evaluation {
    double w;       // rad/s
    double excess;  // N m, the motor's torque less the propeller's
    LoadPoint load;
};

std::string Where(double airspeed, double throttle)
{
    return fmt::format("At {:g} m/s and throttle {:g}", airspeed, throttle);
}

std::string Rpm(double angularSpeed)
{
    return fmt::format("{:.0f} rev/min", angularSpeed * 60.0 / kTwoPi);
}

std::vector<std::string> LimitWarnings(const Drive& drive, const DriveFigures& f)
{
    std::vector<std::string> warnings;
    if (drive.motor.maxCurrent && f.motorCurrent > *drive.motor.maxCurrent)
        warnings.push_back(fmt::format("the motor's current of {:.3g} A is above its limit of {:g} A",
                                       f.motorCurrent, *drive.motor.maxCurrent));
    if (drive.motor.maxPower && f.electricalPower > *drive.motor.maxPower)
        warnings.push_back(fmt::format("the motor's power of {:.3g} W is above its limit of {:g} W",
                                       f.electricalPower, *drive.motor.maxPower));
    if (drive.controller.maxCurrent && f.motorCurrent > *drive.controller.maxCurrent)
        warnings.push_back(
            fmt::format("the speed controller's current of {:.3g} A is above its rating of {:g} A",
                        f.motorCurrent, *drive.controller.maxCurrent));
    if (const auto limit = BatteryCurrentLimit(drive.supply); limit && f.batteryCurrent > *limit)
        warnings.push_back(fmt::format(
            "the battery's current of {:.3g} A is above the {:g} A its C rating allows",
            f.batteryCurrent, *limit));
    return warnings;
}

}  // namespace

double FreeRunningSpeed(const Drive& drive, double throttle)
{
    return CircuitOf(drive, throttle).FreeRunningSpeed();
}

std::vector<std::string> DrivePoint::Warnings() const
{
    if (!figures)
        return {whyNone};
    std::vector<std::string> all = figures->limitWarnings;
    for (std::string& text : WarningTexts(figures->analysisWarnings))
        all.push_back(std::move(text));
    return all;
}

DrivePoint SolveDrivePoint(const PropellerLoad& load, const Drive& drive, double airspeed,
                           double throttle)
{
    CheckDrive(drive);
    if (!(std::isfinite(airspeed) && airspeed >= 0.0))
        throw Refusal(fmt::format("The airspeed is {:g} m/s; it must be a number of 0 or more.",
                                  airspeed));
    if (!(throttle > 0.0 && throttle <= 1.0))
        throw Refusal(fmt::format("The throttle is {:g}; it must be above 0 and at most 1.",
                                  throttle));

    const double openCircuit = OpenCircuitVoltage(drive.supply);
    const double supplyResistance = SupplyResistance(drive.supply);
    const Circuit circuit = CircuitOf(drive, throttle);
    DrivePoint result{airspeed, throttle, std::nullopt, {}};

    const double free = circuit.FreeRunningSpeed();
    if (!(free > 0.0)) {
        result.whyNone = Where(airspeed, throttle) + " the motor does not turn: the current the controller lets "
                                 "through is no more than its no-load current.";
        return result;
    }
    // Every evaluation is an analysis of the propeller: each is kept, so
    // that the point found is one of them and is never analysed again.
    std::vector<Evaluation> seen;
    seen.reserve(12);
    const auto excess = [&](double w) {
        const LoadPoint at = load.at(airspeed, w / kTwoPi);
        const double f = circuit.Torque(w) - at.torque;
        seen.push_back({w, f, at});
        return f;
    };
    const double fFree = excess(free);
    if (seen.back().load.torque < 0.0) {
        result.whyNone = Where(airspeed, throttle) +
                         " the air turns the propeller at the motor's free-running speed of " +
                         Rpm(free) + ": it windmills and the motor would brake it as a generator.";
        return result;
    }
    const double low = free * kLowestSpeedFraction;
    double w = free;  // where the propeller takes no torque: the motor runs free
    if (fFree < 0.0) {
        // A first guess where the motor's torque, linear in the speed, meets
        // the propeller's taken as growing with the square of the speed from
        // its torque at the free-running speed; then steps from the guess
        // toward the root until the sign changes.
        double high = free;
        double fHigh = fFree;
        double near = circuit.SquareLawMeeting(seen.back().load.torque / (free * free));
        near = std::clamp(near, low, free * (1.0 - kRelativeSpeedTolerance));
        double fNear = excess(near);
        while (fNear < 0.0 && near > low) {
            // Past the root: the secant through the last two points, overshot
            // a little so that the next one lies on the other side.
            const double secant = fNear != fHigh ? near - fNear * (near - high) / (fNear - fHigh)
                                                 : near * 0.5;
            high = near;
            fHigh = fNear;
            near = std::max(low, near - kOvershoot * (near - secant));
            fNear = excess(near);
        }
        if (fNear < 0.0) {
            result.whyNone = Where(airspeed, throttle) +
                             " the propeller stalls the motor: it needs more torque than the "
                             "motor gives even at " + Rpm(low) + " (1 % of its free-running speed).";
            return result;
        }
        std::uintmax_t iterations = kMaxIterations;
        const auto close = [free](double a, double b) {
            return std::fabs(b - a) <= kRelativeSpeedTolerance * free;
        };
        const auto [a, b] =
            boost::math::tools::toms748_solve(excess, near, high, fNear, fHigh, close, iterations);
        (void)a;
        (void)b;
    }
    // The evaluation nearest the balance of torques.
    const Evaluation* best = &seen.front();
    for (const Evaluation& e : seen)
        if (std::fabs(e.excess) < std::fabs(best->excess))
            best = &e;
    w = best->w;
    const LoadPoint& propeller = best->load;

    DriveFigures f;
    f.engineSpeed = w / kTwoPi;
    f.motorCurrent = circuit.Current(w);
    f.motorVoltage = w / circuit.kv + f.motorCurrent * drive.motor.resistance;
    f.thrust = propeller.thrust;
    f.torque = propeller.torque;
    f.aircraftDrag = load.drag(airspeed);
    f.shaftPower = propeller.torque * w;
    f.electricalPower = f.motorVoltage * f.motorCurrent;
    f.motorEfficiency = f.shaftPower / f.electricalPower;
    f.batteryCurrent = throttle * f.motorCurrent;
    f.batteryVoltage = openCircuit - f.batteryCurrent * supplyResistance;
    f.batteryPower = openCircuit * f.batteryCurrent;
    const double thrustPower = f.thrust * airspeed;
    f.propellerEfficiency = thrustPower / f.shaftPower;
    f.driveEfficiency = thrustPower / f.batteryPower;
    if (const auto charge = UsableCharge(drive.supply))
        f.endurance = *charge / f.batteryCurrent;
    f.analysisWarnings = propeller.warnings;
    f.limitWarnings = LimitWarnings(drive, f);
    result.figures = std::move(f);
    return result;
}
