#include "strength/BladeStrength.h"

#include "strength/OutboardLoads.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

void CheckBlade(const StrengthBlade& blade, const PerformancePoint& point)
{
    if (blade.stations.empty())
        throw Refusal("The blade has no stations.");
    if (blade.blades == 0)
        throw Refusal("A propeller needs at least one blade.");
    if (!(std::isfinite(point.engineSpeed) && point.engineSpeed > 0.0))
        throw Refusal("The strength needs an engine speed above 0.");
    double previous = 0.0;
    for (std::size_t i = 0; i < blade.stations.size(); ++i) {
        const StrengthStation& s = blade.stations[i];
        if (!(std::isfinite(s.radius) && std::isfinite(s.chord) && std::isfinite(s.bladeAngle)))
            throw Refusal(fmt::format("Station {} holds a value that is not a number.", i + 1));
        if (!(s.radius > 0.0 && s.radius >= previous && s.radius <= blade.tipRadius))
            throw Refusal(fmt::format(
                "Station {} lies at {:.6g} mm: the stations must lie outwards from the axis to "
                "the tip radius, {:.6g} mm.",
                i + 1, s.radius * 1000.0, blade.tipRadius * 1000.0));
        if (!(s.chord >= 0.0))
            throw Refusal(fmt::format("Station {} has a negative chord.", i + 1));
        previous = s.radius;
    }
}

// Integral of A r over [a, b] for A linear from areaA to areaB.
double AreaMoment(double a, double b, double areaA, double areaB)
{
    return (b - a) * (areaA * (2.0 * a + b) + areaB * (a + 2.0 * b)) / 6.0;
}

}  // namespace

BladeStrength StrengthAt(const StrengthBlade& blade, const PerformancePoint& point,
                         const Material& material)
{
    CheckBlade(blade, point);
    const std::size_t n = blade.stations.size();
    const double omega = 2.0 * std::numbers::pi * point.engineSpeed;
    const double spin = material.density * omega * omega;
    const BladeSpanLoads loads = SpanLoadsOf(point, blade.blades, blade.tipRadius);

    BladeStrength result;
    result.airspeed = point.airspeed;
    result.engineSpeed = point.engineSpeed;
    result.stations.resize(n);

    // Centrifugal force from the tip inwards: the last section holds to the tip.
    double outboardAreaMoment = 0.0;
    for (std::size_t i = n; i-- > 0;) {
        const StrengthStation& s = blade.stations[i];
        const double area = s.section.area * s.chord * s.chord;
        if (i + 1 == n) {
            outboardAreaMoment = AreaMoment(s.radius, blade.tipRadius, area, area);
        } else {
            const StrengthStation& next = blade.stations[i + 1];
            outboardAreaMoment += AreaMoment(s.radius, next.radius, area, result.stations[i + 1].area);
        }
        StationStrength& out = result.stations[i];
        out.radius = s.radius;
        out.chord = s.chord;
        out.thickness = s.section.thickness * s.chord;
        out.area = area;
        out.centrifugalForce = spin * outboardAreaMoment;
    }

    result.leastSafetyFactor = kInfinity;
    result.leastSafetyRadius = blade.stations.front().radius;
    for (std::size_t i = 0; i < n; ++i) {
        const StrengthStation& s = blade.stations[i];
        StationStrength& out = result.stations[i];
        const double thrustMoment = loads.thrust.OutboardOf(s.radius).moment;
        const double tangentialMoment = loads.tangential.OutboardOf(s.radius).moment;
        // The section's chord runs from the leading edge (ahead, in the
        // direction of rotation, turned forward by the blade angle) to the
        // trailing edge; the balance of the outboard part gives the integrals
        // of stress x u and stress x v over the section.
        const double cb = std::cos(s.bladeAngle);
        const double sb = std::sin(s.bladeAngle);
        const double momentU = -cb * tangentialMoment + sb * thrustMoment;
        const double momentV = -sb * tangentialMoment - cb * thrustMoment;
        const double cp = std::cos(s.section.principalAngle);
        const double sp = std::sin(s.section.principalAngle);
        const double momentA = cp * momentU + sp * momentV;   // integral of stress x a
        const double momentB = -sp * momentU + cp * momentV;  // integral of stress x b
        out.flapwiseMoment = momentB;
        out.edgewiseMoment = momentA;
        if (!(out.area > 0.0)) {
            out.safetyFactor = kInfinity;
            continue;
        }
        out.centrifugalStress = out.centrifugalForce / out.area;
        const double c = s.chord;
        const double c3 = c * c * c;
        // Stress per chord of a and of b at the fibres (in chords).
        const double perA = momentA / (s.section.secondMomentA * c3);
        const double perB = momentB / (s.section.secondMomentB * c3);
        double worst = 0.0;
        double worstBending = 0.0;
        for (const FibrePoint& f : s.section.fibres) {
            const double bending = perA * f.a + perB * f.b;
            const double stress = out.centrifugalStress + bending;
            if (std::fabs(stress) > std::fabs(worst)) {
                worst = stress;
                worstBending = bending;
            }
        }
        out.bendingStress = worstBending;
        out.stress = worst;
        out.safetyFactor = worst != 0.0 ? material.tensileStrength / std::fabs(worst) : kInfinity;
        if (out.safetyFactor < result.leastSafetyFactor) {
            result.leastSafetyFactor = out.safetyFactor;
            result.leastSafetyRadius = s.radius;
        }
    }
    result.breakingEngineSpeed = point.engineSpeed * std::sqrt(result.leastSafetyFactor);
    return result;
}
