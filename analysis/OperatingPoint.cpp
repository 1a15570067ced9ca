#include "analysis/OperatingPoint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
constexpr double kTwoPi = 6.283185307179586;

void CheckOperatingPoint(double airspeed, double engineSpeed)
{
    if (!std::isfinite(airspeed) || airspeed < 0.0)
        throw std::invalid_argument(fmt::format(
            "An airspeed of {} m/s cannot be analysed; it must be a finite number of 0 m/s or more.",
            airspeed));
    if (!std::isfinite(engineSpeed) || !(engineSpeed > 0.0))
        throw std::invalid_argument(fmt::format(
            "An engine speed of {} Hz cannot be analysed; it must be a finite number above 0 Hz.",
            engineSpeed));
}

// Thrust and torque of all blades, integrated over the radius.
struct Integrated {
    double thrust = 0.0;
    double torque = 0.0;
};

Integrated IntegrateOverRadius(const std::vector<StationPerformance>& stations, double hubRadius,
                               double tipRadius)
{
    Integrated total;
    const StationPerformance* previous = nullptr;
    for (const StationPerformance& s : stations) {
        if (s.atTip || (previous && s.radius == previous->radius))
            continue;
        if (!previous) {
            const double width = s.radius - hubRadius;
            total.thrust += s.thrustPerSpan * width;
            total.torque += s.torquePerSpan * width;
        } else {
            const double width = s.radius - previous->radius;
            total.thrust += (previous->thrustPerSpan + s.thrustPerSpan) * 0.5 * width;
            total.torque += (previous->torquePerSpan + s.torquePerSpan) * 0.5 * width;
        }
        previous = &s;
    }
    if (previous) {
        const double width = tipRadius - previous->radius;
        total.thrust += previous->thrustPerSpan * (2.0 / 3.0) * width;
        total.torque += previous->torquePerSpan * (2.0 / 3.0) * width;
    }
    return total;
}
}  // namespace

bool PerformancePoint::AllConverged() const
{
    return std::all_of(stations.begin(), stations.end(),
                       [](const StationPerformance& s) { return s.converged; });
}

PerformancePoint Analyze(const AnalysedPropeller& p, double airspeed, double engineSpeed)
{
    CheckOperatingPoint(airspeed, engineSpeed);
    CheckAnalysable(p);

    const double omega = kTwoPi * engineSpeed;
    PerformancePoint point;
    point.airspeed = airspeed;
    point.engineSpeed = engineSpeed;
    point.stations.reserve(p.sections.size());
    for (std::size_t i = 0; i < p.sections.size(); ++i) {
        const BladeSection& section = p.sections[i];
        const bool repeat = i > 0 && section.radius == p.sections[i - 1].radius &&
                            section.chord == p.sections[i - 1].chord &&
                            section.bladeAngle == p.sections[i - 1].bladeAngle;
        if (repeat)
            point.stations.push_back(point.stations.back());
        else
            point.stations.push_back(SolveStation(p, section, airspeed, omega).performance);
    }

    const double D = p.diameter;
    const Integrated total = IntegrateOverRadius(point.stations, p.hubRadius, D * 0.5);
    point.thrust = total.thrust;
    point.torque = total.torque;
    point.power = omega * total.torque;
    if (point.power > 0.0)
        point.efficiency = point.thrust * airspeed / point.power;
    const double n = engineSpeed;
    const double rho = p.density;
    point.thrustCoefficient = point.thrust / (rho * n * n * (D * D * D * D));
    point.powerCoefficient = point.power / (rho * n * n * n * (D * D * D * D * D));
    point.advanceRatio = airspeed / (n * D);
    return point;
}
