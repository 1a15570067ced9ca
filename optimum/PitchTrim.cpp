#include "optimum/PitchTrim.h"

#include "analysis/OperatingPoint.h"
#include "analysis/PerformanceSweep.h"
#include "numerics/Constants.h"
#include "text/Refusal.h"

#include <boost/math/tools/toms748_solve.hpp>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {
constexpr double kHalfPi = kPi * 0.5;
// The first step of the search for a bracket, and the tolerance (rad).
constexpr double kFirstStep = 0.5 * kRadiansPerDegree;
constexpr double kAngleTolerance = 1e-10;
constexpr std::uintmax_t kMaxIterations = 100;
}  // namespace

AnalysedPropeller WithBladeAngleChange(const AnalysedPropeller& propeller, double change)
{
    AnalysedPropeller changed = propeller;
    for (BladeSection& s : changed.sections)
        s.bladeAngle = s.bladeAngle + change;
    return changed;
}

PitchTrim TrimPitch(const AnalysedPropeller& p)
{
    const double V = p.designAirspeed;
    const double n = p.designEngineSpeed;
    const double drag = AircraftDrag(p, V);
    const auto excess = [&](double change) {
        return Analyze(WithBladeAngleChange(p, change), V, n).thrust - drag;
    };

    double near = 0.0;
    double fNear = excess(0.0);
    double far = 0.0;
    double fFar = fNear;
    if (fNear != 0.0) {
        const double direction = fNear > 0.0 ? -1.0 : 1.0;
        bool found = false;
        for (double step = kFirstStep; step <= kHalfPi * 1.000001; step *= 2.0) {
            far = direction * std::min(step, kHalfPi);
            fFar = excess(far);
            if ((fFar <= 0.0) == (fNear > 0.0)) {
                found = true;
                break;
            }
            near = far;
            fNear = fFar;
            if (step >= kHalfPi)
                break;
        }
        if (!found)
            throw Refusal(fmt::format(
                "No one change of blade angle within 90 deg makes the blade give the drag of "
                "{:.3g} N at {:g} m/s and {:g} rev/s.",
                drag, V, n));
    }
    double change = near;
    if (fNear != 0.0 && fFar != 0.0) {
        double lo = std::min(near, far);
        double hi = std::max(near, far);
        double fLo = lo == near ? fNear : fFar;
        double fHi = lo == near ? fFar : fNear;
        std::uintmax_t iterations = kMaxIterations;
        const auto close = [](double a, double b) { return std::fabs(b - a) <= kAngleTolerance; };
        const auto [a, b] =
            boost::math::tools::toms748_solve(excess, lo, hi, fLo, fHi, close, iterations);
        change = (a + b) * 0.5;
    } else if (fFar == 0.0) {
        change = far;
    }

    const PerformancePoint point = Analyze(WithBladeAngleChange(p, change), V, n);
    PitchTrim trim;
    trim.bladeAngleChange = change;
    trim.thrust = point.thrust;
    trim.power = point.power;
    trim.efficiency = point.efficiency;
    trim.drag = drag;
    trim.airspeed = V;
    trim.engineSpeed = n;
    return trim;
}

std::string PitchTrimSentence(const PitchTrim& trim)
{
    const double degrees = trim.bladeAngleChange * kDegreesPerRadian;
    const std::string at = fmt::format("at {:g} m/s and {:g} rev/s", trim.airspeed, trim.engineSpeed);
    const std::string gives =
        trim.efficiency ? fmt::format("{:.2f} N for {:.0f} W at efficiency {:.2f}", trim.thrust,
                                      trim.power, *trim.efficiency)
                        : fmt::format("{:.2f} N for {:.0f} W", trim.thrust, trim.power);
    const std::string amount = fmt::format("{:.1f}", std::fabs(degrees));
    if (amount == "0.0")
        return fmt::format("The blade meets the drag {} as it is: it gives {}.", at, gives);
    return fmt::format("Set every station {} deg {} to meet the drag {}: it then gives {}.", amount,
                       degrees < 0.0 ? "flatter" : "steeper", at, gives);
}
