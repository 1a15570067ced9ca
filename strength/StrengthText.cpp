#include "strength/StrengthText.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr double kMmPerMetre = 1000.0;

// "0.52", "1.9", "12": two significant figures, cut rather than rounded, so
// that a factor short of a margin never reads as the margin; never an
// exponent.
std::string FactorText(double factor)
{
    if (factor < 0.01)
        return "less than 0.01";
    if (factor >= 10.0)
        return fmt::format("{:.0f}", std::floor(factor));
    const double unit = std::pow(10.0, std::floor(std::log10(factor)) - 1.0);
    return fmt::format("{:g}", std::floor(factor / unit + 1e-9) * unit);
}

std::string RadiusText(double radius) { return fmt::format("{:.0f} mm", radius * kMmPerMetre); }

std::string AirspeedText(double airspeed) { return fmt::format("{:.3g} m/s", airspeed); }

// Where the breaking speed holds: at rest, or in flight at the same advance
// ratio.
std::string BreakingPlace(const BladeStrength& s)
{
    if (s.airspeed == 0.0)
        return "at rest";
    return fmt::format("in flight at the same advance ratio ({})",
                       AirspeedText(s.airspeed * s.breakingEngineSpeed / s.engineSpeed));
}

std::string PointText(const BladeStrength& s, JudgedPoint point)
{
    switch (point) {
    case JudgedPoint::AtRest:
        return fmt::format("at rest at {} rev/min (weaker than at the design point)",
                           RevPerMinText(s.engineSpeed));
    case JudgedPoint::DesignPoint:
        return fmt::format("at the design point, {} rev/min and {} (weaker than at rest)",
                           RevPerMinText(s.engineSpeed), AirspeedText(s.airspeed));
    case JudgedPoint::Given:
        break;
    }
    return fmt::format("at {} rev/min and {}", RevPerMinText(s.engineSpeed),
                       AirspeedText(s.airspeed));
}

}  // namespace

std::string RevPerMinText(double engineSpeed, bool near)
{
    double perMinute = engineSpeed * kSecondsPerMinute;
    if (near && perMinute >= 100.0) {
        const double unit = std::pow(10.0, std::floor(std::log10(perMinute)) - 1.0);
        perMinute = std::round(perMinute / unit) * unit;
    }
    const std::string digits = fmt::format("{:.0f}", perMinute);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

std::string StrengthSummary(const JudgedStrength& judged, const std::string& material)
{
    return StrengthSummary(judged.Worse(), judged.WorsePoint(), material);
}

std::optional<std::string> StrengthWarning(const JudgedStrength& judged, const std::string& material,
                                           double margin)
{
    return StrengthWarning(judged.Worse(), material, margin);
}

std::string StrengthSummary(const BladeStrength& s, JudgedPoint point, const std::string& material)
{
    if (std::isinf(s.leastSafetyFactor))
        return fmt::format("In {} this blade carries no stress {}.", material, PointText(s, point));
    return fmt::format("In {} this blade is judged {}: its least safety factor is {}, at {} from "
                       "the axis, and it breaks near {} rev/min {}.",
                       material, PointText(s, point), FactorText(s.leastSafetyFactor),
                       RadiusText(s.leastSafetyRadius), RevPerMinText(s.breakingEngineSpeed, true),
                       BreakingPlace(s));
}

std::optional<std::string> StrengthWarning(const BladeStrength& s, const std::string& material,
                                           double margin)
{
    if (!(s.leastSafetyFactor < margin))
        return std::nullopt;
    const std::string at =
        s.airspeed != 0.0
            ? fmt::format("{} rev/min and {}", RevPerMinText(s.engineSpeed), AirspeedText(s.airspeed))
            : fmt::format("{} rev/min", RevPerMinText(s.engineSpeed));
    const std::string shortOf =
        s.leastSafetyFactor >= 1.0 ? fmt::format(", short of {}", FactorText(margin)) : "";
    return fmt::format("In {} this blade breaks near {} rev/min {}; at {} its least safety factor "
                       "is {} (at {} from the axis){}. Choose a stronger material, a thicker "
                       "root, or let the optimum design keep a safety factor of {}.",
                       material, RevPerMinText(s.breakingEngineSpeed, true), BreakingPlace(s), at,
                       FactorText(s.leastSafetyFactor), RadiusText(s.leastSafetyRadius), shortOf,
                       FactorText(margin));
}

std::optional<std::string> SolidityWarning(const StrengthBlade& blade)
{
    double largest = 1.0;
    const StrengthStation* where = nullptr;
    for (const StrengthStation& s : blade.stations) {
        const double solidity = blade.blades * s.chord / (2.0 * std::numbers::pi * s.radius);
        if (solidity > largest) {
            largest = solidity;
            where = &s;
        }
    }
    if (!where)
        return std::nullopt;
    return fmt::format(
        "The blades overlap: at {} from the axis their {} chords of {:.0f} mm fill {:.2g} times "
        "the circle there. A larger diameter, a higher engine speed or a larger angle of attack "
        "makes the blades narrower.",
        RadiusText(where->radius), blade.blades, where->chord * kMmPerMetre, largest);
}
