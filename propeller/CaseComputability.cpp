#include "propeller/CaseComputability.h"

#include "propeller/BladeStation.h"
#include "propeller/PropellerCase.h"
#include "propeller/StationCount.h"
#include "propeller/StationSweep.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Locale-free, like "%g": six significant digits.
std::string Millimetres(double metres)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, metres * 1000.0,
                                      std::chars_format::general, 6);
    return std::string(buffer, result.ptr) + " mm";
}

std::string Count(double count)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, count);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::optional<std::string> WhyNotComputable(double diameter, double stationSpacing)
{
    if (!std::isfinite(stationSpacing))
        return "The station spacing is not a finite number.";
    if (!(stationSpacing >= kMinStationSpacing))
        return "The station spacing of " + Millimetres(stationSpacing) +
               " is too small; it must be at least 0.001 mm.";
    if (!std::isfinite(diameter))
        return "The diameter is not a finite number.";
    if (!(diameter > 0.01))
        return "The diameter of " + Millimetres(diameter) +
               " is too small; it must be more than 10 mm.";

    // The sentence is made only for a refusal: sweeps ask about every case.
    const double count = RequiredStationCount(diameter, stationSpacing);
    const auto inputs = [&] {
        return "A diameter of " + Millimetres(diameter) + " at a station spacing of " +
               Millimetres(stationSpacing);
    };
    if (count > static_cast<double>(kMaxStations))
        return inputs() + " needs " + Count(count) + " blade stations; at most " +
               Count(static_cast<double>(kMaxStations)) + " are possible.";
    if (!(count >= 1.0))
        return inputs() + " gives no blade station; at least 1 is needed.";
    return std::nullopt;
}

std::optional<std::string> WhyNotComputable(const CPropellerCase& propellerCase)
{
    if (auto why = WhyNotComputable(propellerCase.m_diameter, propellerCase.m_stationSpacing))
        return why;
    const CPropellerCase& c = propellerCase;
    const std::pair<const char*, double> inputs[] = {
        {"pressure altitude", c.m_pressureAltitude},
        {"relative humidity", c.m_relativeHumidity},
        {"air temperature", c.m_temperature},
        {"drag area", c.m_dragArea},
        {"engine speed", c.m_engineSpeed},
        {"airspeed", c.m_airspeed},
        {"zero-lift angle of attack", c.m_zeroLiftAoa},
        {"angle of attack above zero lift", c.m_effectiveAoa},
    };
    for (const auto& [name, value] : inputs) {
        if (!std::isfinite(value))
            return std::string("The ") + name + " is " + Count(value) + "; it must be a finite number.";
    }
    if (c.m_numBlades < kMinBlades || c.m_numBlades > kMaxBlades)
        return "The number of blades is " + std::to_string(c.m_numBlades) + "; it must be from " +
               std::to_string(kMinBlades) + " to " + std::to_string(kMaxBlades) + ".";
    return std::nullopt;
}

namespace {

bool IsFigure(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestFigure; }

// A NaN is "nan" whatever its sign bit, as every CSV writes it.
std::string FigureText(double value) { return std::isnan(value) ? std::string("nan") : Count(value); }

}  // namespace

std::optional<std::string> NonFiniteFigure(const CPropellerCase& computedCase,
                                           std::span<const CBladeStation> stations)
{
    const CPropellerCase& c = computedCase;
    const AtmosphereResults& air = c.m_atmResults;
    const std::pair<const char*, double> figures[] = {
        {"air temperature in kelvin", air.temperatureK},
        {"air temperature in degrees Fahrenheit", air.temperatureF},
        {"air pressure", air.pressurePa},
        {"pressure altitude in km", air.pressureAltitudeKm},
        {"pressure altitude in feet", air.pressureAltitudeFt},
        {"air density", air.densityKgM3},
        {"kinematic viscosity", air.kinematicViscosity},
        {"speed of sound", air.speedOfSound},
        {"relative humidity used", air.relativeHumidity},
        {"density altitude in km", air.densityAltitudeKm},
        {"density altitude in feet", air.densityAltitudeFt},
        {"thrust loading", c.m_thrustLoading},
        {"advance per revolution", c.m_advancePerRev},
        {"speed ratio", c.m_speedRatio},
        {"tip loss exponent", c.m_tipLossExponent},
        {"effective diameter ratio", c.m_effectiveDiameterRatio},
        {"angle of attack from the reference line", c.m_aoaFromRefLine},
        {"ideal efficiency", c.m_idealEfficiency},
        {"drag angle", c.m_dragAngle},
        {"density", c.m_density},
        {"speed of sound of the case", c.m_speedOfSound},
        {"dynamic pressure", c.m_dynamicPressure},
        {"inverse kinematic viscosity", c.m_inverseKinematicViscosity},
        {"pressure", c.m_pressure},
        {"effective diameter", c.m_effectiveDiameter},
        {"angular speed", c.m_angularSpeed},
    };
    for (const auto& [name, value] : figures) {
        if (!IsFigure(value))
            return std::string("the ") + name + " is " + FigureText(value);
    }
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const CBladeStation& s = stations[i];
        const std::pair<const char*, double> fields[] = {
            {"radius", s.m_radius}, {"chord", s.m_chord}, {"blade angle", s.m_bladeAngle},
            {"pitch", s.m_pitch}, {"inflow angle", s.m_phi}, {"helix angle", s.m_helixAngle},
            {"element efficiency", s.m_elementEfficiency}, {"Mach number", s.m_mach},
            {"compressibility factor", s.m_compressibility},
        };
        for (const auto& [name, value] : fields) {
            if (!IsFigure(value))
                return std::string("the ") + name + " of station " + std::to_string(i + 1) + " is " +
                       FigureText(value);
        }
    }
    return std::nullopt;
}

bool LooksLikeNoCaseFile(const CPropellerCase& c)
{
    const double values[] = {c.m_pressureAltitude, c.m_relativeHumidity, c.m_temperature, c.m_dragArea,
                             c.m_engineSpeed,      c.m_airspeed,         c.m_zeroLiftAoa,  c.m_stationSpacing,
                             c.m_effectiveAoa,     c.m_diameter};
    int implausible = 0;
    for (const double value : values) {
        const double magnitude = std::fabs(value);
        if (!std::isfinite(value) ||
            (magnitude != 0.0 && (magnitude < kPlausibleMagnitudeLow || magnitude > kPlausibleMagnitudeHigh)))
            ++implausible;
    }
    if (c.m_numBlades < kMinBlades || c.m_numBlades > kMaxBlades)
        ++implausible;
    return implausible >= kMinImplausibleInputs && WhyNotComputable(c).has_value();
}
