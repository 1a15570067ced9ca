#include "analysis/OperatingPoint.h"

#include "numerics/Constants.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// First step (rad) from a guessed inflow angle in search of a bracket.
constexpr double kFirstGuessStep = 0.002;

void CheckOperatingPoint(double airspeed, double engineSpeed)
{
    if (!std::isfinite(airspeed) || airspeed < 0.0)
        throw Refusal(fmt::format(
            "An airspeed of {} m/s cannot be analysed; it must be a finite number of 0 m/s or "
            "more.",
            airspeed));
    if (!std::isfinite(engineSpeed) || !(engineSpeed > 0.0))
        throw Refusal(fmt::format(
            "An engine speed of {} Hz cannot be analysed; it must be a finite number above 0 Hz.",
            engineSpeed));
}

// Guesses each station's inflow angle from those solved inboard of it, to
// save the solver work: the inflow above the helix angle extrapolated from
// the last two stations, less the last extrapolation's error. The first
// station has no guess.
class OutwardGuess {
public:
    std::optional<InflowGuess> For(double radius, double helix) const
    {
        if (m_known == 0)
            return std::nullopt;
        if (m_known == 1)
            return InflowGuess{helix + m_last.induced, kFirstGuessStep, m_speedRatio};
        return InflowGuess{Extrapolated(radius, helix) - m_error,
                           std::max(2.0 * std::fabs(m_error), kFirstGuessStep * 0.01),
                           m_speedRatio};
    }

    void Solved(double radius, double helix, double inflowAngle, double speedRatio)
    {
        m_speedRatio = speedRatio;
        m_error = m_known >= 2 ? Extrapolated(radius, helix) - inflowAngle : 0.0;
        m_beforeLast = m_last;
        m_last = {radius, inflowAngle - helix};
        m_known = std::min(m_known + 1, 2);
    }

private:
    struct Known {
        double radius = 0.0;
        double induced = 0.0;  // rad, inflow angle - helix angle
    };

    double Extrapolated(double radius, double helix) const
    {
        const double slope =
            (m_last.induced - m_beforeLast.induced) / (m_last.radius - m_beforeLast.radius);
        return helix + m_last.induced + slope * (radius - m_last.radius);
    }

    int m_known = 0;
    Known m_last;
    Known m_beforeLast;
    double m_error = 0.0;  // rad, of the last extrapolation
    double m_speedRatio = 0.0;  // resultant over helix speed at the last station
};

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
        // Load ~ sqrt(tip radius - r) near the tip: its integral is 2/3 of
        // the last load times the width.
        const double width = tipRadius - previous->radius;
        total.thrust += previous->thrustPerSpan * (2.0 / 3.0) * width;
        total.torque += previous->torquePerSpan * (2.0 / 3.0) * width;
    }
    return total;
}
}  // namespace

bool PerformancePoint::AllConverged() const
{
    return !warnings.notFinite && std::all_of(stations.begin(), stations.end(),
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
    OutwardGuess guesses;
    for (std::size_t i = 0; i < p.sections.size(); ++i) {
        const BladeSection& section = p.sections[i];
        const bool repeat = i > 0 && section.radius == p.sections[i - 1].radius &&
                            section.chord == p.sections[i - 1].chord &&
                            section.bladeAngle == p.sections[i - 1].bladeAngle;
        if (repeat) {
            point.stations.push_back(point.stations.back());
            continue;
        }
        const double helix = std::atan(airspeed / (omega * section.radius));
        const StationFlow flow =
            SolveStation(p, section, airspeed, omega, guesses.For(section.radius, helix));
        point.stations.push_back(flow.performance);
        const StationPerformance& s = point.stations.back();
        if (s.converged && !s.atTip && !s.atHub) {
            const double U = omega * section.radius;
            const double helixSpeed = std::sqrt(airspeed * airspeed + U * U);
            guesses.Solved(section.radius, helix, s.inflowAngle,
                           std::hypot(flow.axialVelocity, flow.tangentialVelocity) / helixSpeed);
        }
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
    point.warnings = WarningsOf(p, point);
    return point;
}
