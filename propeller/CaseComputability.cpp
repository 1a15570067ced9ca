#include "propeller/CaseComputability.h"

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
