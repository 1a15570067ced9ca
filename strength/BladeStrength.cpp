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

void CheckBlade(const StrengthBlade& blade, const PerformancePoint& point, const Material& material)
{
    if (blade.stations.empty())
        throw Refusal("The blade has no stations.");
    if (blade.blades == 0)
        throw Refusal("A propeller needs at least one blade.");
    if (!(std::isfinite(point.engineSpeed) && point.engineSpeed > 0.0))
        throw Refusal("The strength needs an engine speed above 0.");
    if (!(material.density > 0.0 && material.tensileStrength > 0.0 && material.modulus > 0.0))
        throw Refusal("The material needs a density, a strength and a modulus above 0.");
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

// An isotropic plastic's shear modulus over its Young's modulus, 1 / (2 (1 + nu)).
constexpr double kShearToYoung = 1.0 / (2.0 * (1.0 + 0.35));

// Integrates the curvatures (1/m) of the stations twice from the first
// (clamped: no deflection, no slope), exactly for a curvature linear between
// stations, into each station's deflection (m); the curvature falls linearly
// to zero from the last station to the tip. Returns the tip's deflection.
double Deflect(const std::vector<StrengthStation>& stations, const std::vector<double>& curvature,
               double tipRadius, std::vector<double>& deflection)
{
    const std::size_t n = stations.size();
    deflection.assign(n, 0.0);
    double slope = 0.0;
    for (std::size_t i = 1; i < n; ++i) {
        const double h = stations[i].radius - stations[i - 1].radius;
        deflection[i] = deflection[i - 1] + slope * h +
                        (2.0 * curvature[i - 1] + curvature[i]) * h * h / 6.0;
        slope += (curvature[i - 1] + curvature[i]) * h / 2.0;
    }
    const double h = tipRadius - stations[n - 1].radius;
    return deflection[n - 1] + slope * h + 2.0 * curvature[n - 1] * h * h / 6.0;
}

}  // namespace

PrincipalMoments PrincipalMomentsOf(const StrengthStation& s, double thrustMoment,
                                    double tangentialMoment)
{
    // As StrengthAt resolves them.
    const double cb = std::cos(s.bladeAngle);
    const double sb = std::sin(s.bladeAngle);
    const double momentU = -cb * tangentialMoment + sb * thrustMoment;
    const double momentV = -sb * tangentialMoment - cb * thrustMoment;
    const double cp = std::cos(s.section.principalAngle);
    const double sp = std::sin(s.section.principalAngle);
    return {cp * momentU + sp * momentV, -sp * momentU + cp * momentV};
}

BladeStrength StrengthAt(const StrengthBlade& blade, const PerformancePoint& point,
                         const Material& material)
{
    CheckBlade(blade, point, material);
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

    std::vector<double> axialCurvature(n, 0.0), tangentialCurvature(n, 0.0), torque(n, 0.0),
        torsionalStiffness(n, 0.0);
    const double shearModulus = kShearToYoung * material.modulus;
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

        // Torque per span about the span (rotation towards a larger blade
        // angle positive), of the section's centrifugal twisting moment and
        // of the aerodynamic force at the quarter chord.
        const SectionProperties& p = s.section;
        const double c = s.chord;
        const double c4 = c * c * c * c;
        const double twisting = -spin * c4 *
                                (sb * cb * (p.secondMomentU - p.secondMomentV) -
                                 (cb * cb - sb * sb) * p.productMoment);
        const double thrust = loads.thrust.ValueAt(s.radius);
        const double tangential = loads.tangential.ValueAt(s.radius);
        const double alongChord = tangential * cb - thrust * sb;
        const double acrossChord = tangential * sb + thrust * cb;
        const double armU = (0.25 - p.centroidX) * c;
        const double armV = -p.centroidY * c;
        torque[i] = twisting + armV * alongChord - armU * acrossChord;
        if (!(out.area > 0.0)) {
            out.safetyFactor = kInfinity;
            continue;
        }
        out.centrifugalStress = out.centrifugalForce / out.area;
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
        // The bending stress's gradient across the section (Pa/m) in the
        // plane of rotation (y, the direction of rotation) and along the axis
        // (z, forward) gives the curvature there: -gradient / E.
        const double gradientU = (perA * cp - perB * sp) / c;
        const double gradientV = (perA * sp + perB * cp) / c;
        const double gradientY = -cb * gradientU - sb * gradientV;
        const double gradientZ = -sb * gradientU + cb * gradientV;
        tangentialCurvature[i] = -gradientY / material.modulus;
        axialCurvature[i] = -gradientZ / material.modulus;
        const double polar = (p.secondMomentU + p.secondMomentV) * c4;
        torsionalStiffness[i] =
            shearModulus * out.area * out.area * out.area * out.area /
            (4.0 * std::numbers::pi * std::numbers::pi * polar);

        out.bendingStress = worstBending;
        out.stress = worst;
        out.safetyFactor = worst != 0.0 ? material.tensileStrength / std::fabs(worst) : kInfinity;
        if (out.safetyFactor < result.leastSafetyFactor) {
            result.leastSafetyFactor = out.safetyFactor;
            result.leastSafetyRadius = s.radius;
        }
    }
    result.breakingEngineSpeed = point.engineSpeed * std::sqrt(result.leastSafetyFactor);

    std::vector<double> deflection;
    result.tipAxialDeflection = Deflect(blade.stations, axialCurvature, blade.tipRadius, deflection);
    for (std::size_t i = 0; i < n; ++i)
        result.stations[i].axialDeflection = deflection[i];
    result.tipTangentialDeflection =
        Deflect(blade.stations, tangentialCurvature, blade.tipRadius, deflection);
    for (std::size_t i = 0; i < n; ++i)
        result.stations[i].tangentialDeflection = deflection[i];

    // The torque each station carries, from the tip inwards (the last
    // station's holding to the tip), and the twist it winds up from the root.
    std::vector<double> carried(n, 0.0);
    carried[n - 1] = torque[n - 1] * (blade.tipRadius - blade.stations[n - 1].radius);
    for (std::size_t i = n - 1; i-- > 0;)
        carried[i] = carried[i + 1] + (torque[i] + torque[i + 1]) / 2.0 *
                                          (blade.stations[i + 1].radius - blade.stations[i].radius);
    const auto twistRate = [&](std::size_t i) {
        return torsionalStiffness[i] > 0.0 ? carried[i] / torsionalStiffness[i] : 0.0;
    };
    for (std::size_t i = 1; i < n; ++i)
        result.stations[i].twist =
            result.stations[i - 1].twist + (twistRate(i - 1) + twistRate(i)) / 2.0 *
                                               (blade.stations[i].radius - blade.stations[i - 1].radius);
    result.tipTwist = result.stations[n - 1].twist +
                      twistRate(n - 1) / 2.0 * (blade.tipRadius - blade.stations[n - 1].radius);
    return result;
}
