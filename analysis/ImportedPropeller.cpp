#include "analysis/ImportedPropeller.h"

#include "atmosphere/Atmosphere.h"
#include "numerics/Constants.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <stdexcept>

void SetAir(AnalysedPropeller& p, const AnalysisAir& air)
{
    if (!std::isfinite(air.pressureAltitudeKm) || !std::isfinite(air.temperatureC) ||
        !std::isfinite(air.humidityPercent) || !(air.temperatureC + kZeroCelsiusInKelvin > 0.0))
        throw Refusal(fmt::format(
            "Air at a pressure altitude of {} km, {} degrees C and {} % humidity cannot be "
            "analysed.",
            air.pressureAltitudeKm, air.temperatureC, air.humidityPercent));
    CAtmosphere atmosphere;
    AtmosphereResults results;
    atmosphere.ComputeCaseAir(air.pressureAltitudeKm, air.temperatureC + kZeroCelsiusInKelvin,
                              air.humidityPercent, results);
    p.density = atmosphere.MoistAirDensity();
    p.speedOfSound = results.speedOfSound;
    p.kinematicViscosity = results.kinematicViscosity;
}

double KinematicViscosityOf(double inverseKinematicViscosity)
{
    return 1.0 / inverseKinematicViscosity;
}

double BladeAspectRatio(const AnalysedPropeller& p)
{
    const double span = p.diameter * 0.5 - p.hubRadius;
    double area = 0.0;
    double previousRadius = p.hubRadius;
    double previousChord = p.sections.empty() ? 0.0 : p.sections.front().chord;
    for (const BladeSection& s : p.sections) {
        area += (previousChord + s.chord) * 0.5 * (s.radius - previousRadius);
        previousRadius = s.radius;
        previousChord = s.chord;
    }
    // The last chord held to the tip.
    area += previousChord * (p.diameter * 0.5 - previousRadius);
    return area > 0.0 ? span * span / area : 0.0;
}

void UsePolars(AnalysedPropeller& p, std::span<const Polar> polars)
{
    p.polars = std::make_shared<const TabulatedSection>(polars, BladeAspectRatio(p));
}

AnalysedPropeller ImportedPropeller(const BladeGeometry& geometry, std::uint32_t blades,
                                    std::optional<double> hubRadius,
                                    std::span<const Polar> polars, const AnalysisAir& air)
{
    AnalysedPropeller p = ImportedBlade(geometry, blades, hubRadius, air);
    UsePolars(p, polars);
    return p;
}

AnalysedPropeller ImportedBlade(const BladeGeometry& geometry, std::uint32_t blades,
                                std::optional<double> hubRadius, const AnalysisAir& air)
{
    const std::string name = geometry.source.empty() ? "The blade" : geometry.source;
    if (geometry.stations.empty())
        throw Refusal(name + " has no stations.");
    const double tip = geometry.tipRadius;
    const double hub = hubRadius.value_or(geometry.stations.front().radius);
    if (!std::isfinite(hub) || hub < 0.0 || !(hub < tip))
        throw Refusal(fmt::format(
            "A hub radius of {} mm lies outside the blade of {} mm tip radius.", hub * 1000.0,
            tip * 1000.0));

    AnalysedPropeller p;
    p.numBlades = blades;
    p.diameter = tip + tip;
    p.hubRadius = hub;
    p.hubLoss = true;
    for (const GeometryStation& s : geometry.stations) {
        if (s.radius < hub)
            continue;
        if (s.chord == 0.0 && s.radius >= tip)
            continue;
        // The file's reader lets a chord of 0 through for the tip; anywhere
        // else it leaves a hole in the blade, said here with the file's name.
        if (s.chord == 0.0)
            throw Refusal(fmt::format(
                "{} has no chord at {} mm from the axis; only a station at the tip may have none.",
                name, s.radius * 1000.0));
        p.sections.push_back({s.radius, s.chord, s.bladeAngle});
    }
    if (p.sections.empty())
        throw Refusal(fmt::format(
            "{} has no station outboard of the hub radius of {} mm.", name, hub * 1000.0));
    SetAir(p, air);
    CheckAnalysable(p);
    return p;
}
