#include "drive/LevelFlight.h"

#include <boost/math/tools/toms748_solve.hpp>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr double kThrottleTolerance = 1e-9;
constexpr double kAirspeedTolerance = 1e-6;     // m/s
constexpr double kFirstTopSpeedGuess = 10.0;    // m/s
constexpr double kHighestTopSpeed = 1000.0;     // m/s
constexpr double kLowestThrottleTried = 1e-4;
constexpr std::uintmax_t kMaxIterations = 100;

// Thrust over drag at a point; a point without figures gives no thrust.
double ThrustExcess(const DrivePoint& point, double drag)
{
    return point.figures ? point.figures->thrust - drag : -drag;
}

}  // namespace

DrivePoint LevelFlight(const PropellerLoad& load, const Drive& drive, double airspeed)
{
    const DrivePoint full = SolveDrivePoint(load, drive, airspeed, 1.0);
    const double drag = load.drag(airspeed);
    if (!(drag > 0.0)) {
        DrivePoint none{airspeed, 1.0, std::nullopt,
                        fmt::format("At {:g} m/s the aircraft has no drag for the thrust to "
                                    "equal.",
                                    airspeed)};
        return none;
    }
    const double fullExcess = ThrustExcess(full, drag);
    if (fullExcess < 0.0) {
        DrivePoint none{airspeed, 1.0, std::nullopt, {}};
        none.whyNone =
            full.figures
                ? fmt::format("At {:g} m/s even full throttle gives {:.3g} N against {:.3g} N "
                              "of drag: it is beyond the top speed.",
                              airspeed, full.figures->thrust, drag)
                : full.whyNone;
        return none;
    }
    if (fullExcess == 0.0)
        return full;

    const auto excess = [&](double throttle) {
        return ThrustExcess(SolveDrivePoint(load, drive, airspeed, throttle), drag);
    };
    double high = 1.0;
    double fHigh = fullExcess;
    double low = 0.5;
    double fLow = excess(low);
    while (fLow > 0.0 && low > kLowestThrottleTried) {
        high = low;
        fHigh = fLow;
        low *= 0.5;
        fLow = excess(low);
    }
    if (fLow > 0.0) {
        return DrivePoint{airspeed, low, std::nullopt,
                          fmt::format("At {:g} m/s the thrust exceeds the drag at every "
                                      "throttle down to {:g}.",
                                      airspeed, low)};
    }
    if (fLow == 0.0)
        return SolveDrivePoint(load, drive, airspeed, low);
    std::uintmax_t iterations = kMaxIterations;
    const auto close = [](double a, double b) { return std::fabs(b - a) <= kThrottleTolerance; };
    const auto [a, b] =
        boost::math::tools::toms748_solve(excess, low, high, fLow, fHigh, close, iterations);
    return SolveDrivePoint(load, drive, airspeed, (a + b) * 0.5);
}

FlightSummary Fly(const PropellerLoad& load, const Drive& drive, double cruiseAirspeed)
{
    FlightSummary summary{SolveDrivePoint(load, drive, 0.0, 1.0), std::nullopt, {},
                          LevelFlight(load, drive, cruiseAirspeed)};
    const auto excess = [&](double airspeed) {
        return ThrustExcess(SolveDrivePoint(load, drive, airspeed, 1.0), load.drag(airspeed));
    };
    if (!summary.staticThrust.figures) {
        summary.whyNoTopSpeed = summary.staticThrust.whyNone;
        return summary;
    }
    double low = 0.0;
    double fLow = summary.staticThrust.figures->thrust;
    double high = kFirstTopSpeedGuess;
    double fHigh = excess(high);
    while (fHigh > 0.0 && high < kHighestTopSpeed) {
        low = high;
        fLow = fHigh;
        high *= 2.0;
        fHigh = excess(high);
    }
    if (fHigh > 0.0 || !(fLow > 0.0)) {
        summary.whyNoTopSpeed =
            fLow > 0.0 ? fmt::format("The thrust at full throttle exceeds the drag up to "
                                     "{:g} m/s: the aircraft has no top speed below that.",
                                     high)
                       : "At rest the propeller gives no thrust at full throttle.";
        return summary;
    }
    std::uintmax_t iterations = kMaxIterations;
    const auto close = [](double a, double b) { return std::fabs(b - a) <= kAirspeedTolerance; };
    const auto [a, b] =
        boost::math::tools::toms748_solve(excess, low, high, fLow, fHigh, close, iterations);
    summary.topSpeed = SolveDrivePoint(load, drive, (a + b) * 0.5, 1.0);
    return summary;
}
