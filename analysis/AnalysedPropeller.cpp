#include "analysis/AnalysedPropeller.h"

#include "numerics/Constants.h"
#include "propeller/CaseComputability.h"
#include "propeller/PropellerCase.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace {

bool IsFinitePositive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

void CheckMaxLift(double maxLiftCoefficient)
{
    if (!IsFinitePositive(maxLiftCoefficient))
        throw Refusal(fmt::format(
            "The largest lift coefficient of {} cannot be used; it must be a finite number "
            "above 0.",
            maxLiftCoefficient));
}

// The blade angle the design meant: its angle of attack plus inflow angle,
// which the stored blade angle (a principal value from the pitch) equals
// unless that sum passed +-90 degrees.
double DesignedBladeAngle(const CPropellerCase& c, const CBladeStation& s)
{
    const double intended = c.m_effectiveAoa * s.m_compressibility + c.m_zeroLiftAoa + s.m_phi;
    const double halfTurns = std::round((intended - s.m_bladeAngle) / kPi);
    return s.m_bladeAngle + halfTurns * kPi;
}
}  // namespace

AnalysedPropeller AnalysedDesign(const CPropellerCase& c, const StationTable& stations,
                                 std::size_t count, double maxLiftCoefficient)
{
    if (const auto why = WhyNotComputable(c))
        throw Refusal(*why);
    if (count != c.m_numStations)
        throw Refusal(fmt::format(
            "The design has {} blade stations, not {}; sweep the stations after computing the "
            "case.",
            c.m_numStations, count));
    CheckMaxLift(maxLiftCoefficient);

    AnalysedPropeller p;
    p.sections.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CBladeStation& s = stations[i];
        p.sections.push_back({s.m_radius, s.m_chord, DesignedBladeAngle(c, s)});
    }
    p.numBlades = c.m_numBlades;
    p.diameter = c.m_diameter;
    p.section.zeroLiftAoa = c.m_zeroLiftAoa;
    p.section.dragLiftRatio = c.m_dragLiftRatio;
    p.section.maxLiftCoefficient = maxLiftCoefficient;
    p.density = c.m_density;
    p.speedOfSound = c.m_speedOfSound;
    p.dragArea = c.m_dragArea;
    p.designAirspeed = c.m_airspeed;
    p.designEngineSpeed = c.m_engineSpeed;
    CheckAnalysable(p);
    return p;
}

AnalysedPropeller AnalysedDesign(const CPropellerCase& c, double maxLiftCoefficient)
{
    if (const auto why = WhyNotComputable(c))
        throw Refusal(*why);
    StationTable stations;
    const std::size_t count = SweepStations(c, stations);
    return AnalysedDesign(c, stations, count, maxLiftCoefficient);
}

void CheckAnalysable(const AnalysedPropeller& p)
{
    if (p.sections.empty())
        throw Refusal("The blade has no sections to analyse.");
    if (p.numBlades == 0)
        throw Refusal("A propeller without blades cannot be analysed.");
    if (!IsFinitePositive(p.diameter) || !std::isfinite(p.hubRadius) || p.hubRadius < 0.0 ||
        !(p.hubRadius < p.diameter * 0.5))
        throw Refusal(fmt::format(
            "A blade from a radius of {} m to a diameter of {} m cannot be analysed.", p.hubRadius,
            p.diameter));
    const double tipRadius = p.diameter * 0.5;
    double previous = p.hubRadius;
    for (std::size_t i = 0; i < p.sections.size(); ++i) {
        const BladeSection& s = p.sections[i];
        // With hub loss the first section may sit at the hub, where it carries no load.
        const bool atHub = p.hubLoss && i == 0 && s.radius == p.hubRadius;
        if (!std::isfinite(s.radius) || !(s.radius > p.hubRadius || atHub) ||
            s.radius > tipRadius || s.radius < previous)
            throw Refusal(fmt::format(
                "Blade section {} lies at a radius of {} m, outside the blade or inboard of the "
                "section before it.",
                i + 1, s.radius));
        if (!IsFinitePositive(s.chord) || !std::isfinite(s.bladeAngle))
            throw Refusal(fmt::format(
                "Blade section {} has a chord of {} m and a blade angle of {} rad; both must be "
                "finite and the chord above 0.",
                i + 1, s.chord, s.bladeAngle));
        previous = s.radius;
    }
    if (!IsFinitePositive(p.density) || !IsFinitePositive(p.speedOfSound))
        throw Refusal(fmt::format(
            "Air of density {} kg/m^3 with a speed of sound of {} m/s cannot be analysed.",
            p.density, p.speedOfSound));
    if (!std::isfinite(p.section.dragLiftRatio) || p.section.dragLiftRatio < 0.0 ||
        !std::isfinite(p.section.zeroLiftAoa))
        throw Refusal(fmt::format(
            "A section with a drag-to-lift ratio of {} and a zero-lift angle of {} rad cannot be "
            "analysed.",
            p.section.dragLiftRatio, p.section.zeroLiftAoa));
    CheckMaxLift(p.section.maxLiftCoefficient);
    if (p.polars && !IsFinitePositive(p.kinematicViscosity))
        throw Refusal(fmt::format(
            "Air of kinematic viscosity {} m^2/s cannot be analysed with polars.",
            p.kinematicViscosity));
    if (!std::isfinite(p.dragArea) || p.dragArea < 0.0)
        throw Refusal(
            fmt::format("An aircraft drag area of {} m^2 cannot be analysed.", p.dragArea));
}
