#include "export/CaseWarnings.h"

#include "document/TavrinDoc.h"
#include "input/InputFields.h"
#include "numerics/Constants.h"
#include "propeller/CaseComputability.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr std::string_view kNotFlyable = "This case cannot be flown as designed: ";

// The thrust loading the disc carries at this speed ratio with an ideal
// efficiency still above zero: the efficiency's swirl factor
// 1 - lambda^2 Tc / 2 reaches zero at Tc = 2 / lambda^2.
double LargestThrustLoading(double speedRatio)
{
    return 2.0 / (speedRatio * speedRatio);
}

std::optional<std::string> WhyCaseFigures(const CPropellerCase& c)
{
    const double advanceRatio = kPi * c.m_speedRatio;
    if (!std::isfinite(c.m_effectiveDiameter) || !(c.m_effectiveDiameter > 0.0))
        return fmt::format("the tip losses of {} blade{} at an advance ratio of {:.4g} leave no "
                           "effective disc (effective diameter {:.4g} mm).",
                           c.m_numBlades, c.m_numBlades == 1 ? "" : "s", advanceRatio,
                           c.m_effectiveDiameter * 1000.0);
    if (!std::isfinite(c.m_idealEfficiency))
        return fmt::format("its ideal efficiency is not a number (thrust loading {:.4g}, advance "
                           "ratio {:.4g}).",
                           c.m_thrustLoading, advanceRatio);
    if (!(c.m_idealEfficiency > 0.0))
        return fmt::format("the drag asks for more thrust than the disc can give at this speed "
                           "(thrust loading {:.4g}, at most {:.4g} at an advance ratio of {:.4g}), "
                           "so its ideal efficiency comes out at {:.4g}.",
                           c.m_thrustLoading, LargestThrustLoading(c.m_speedRatio), advanceRatio,
                           c.m_idealEfficiency);
    return std::nullopt;
}

// A blade of one station stands at the tip, where the tip loss takes all
// its lift away. (Inflow angles below zero come only with an ideal
// efficiency at or below zero, which the case's figures already name.)
std::optional<std::string> WhyStations(const CTavrinDoc& document)
{
    if (document.ValidStationCount() == 1)
        return std::string("its blade has a single station, at the tip, where the tip loss "
                           "leaves no thrust.");
    return std::nullopt;
}

// How the warnings name each input, in the order of the input fields.
std::string_view InputName(InputField field)
{
    switch (field) {
    case InputField::PressureAltitude: return "pressure altitude";
    case InputField::RelativeHumidity: return "relative humidity";
    case InputField::Temperature: return "air temperature";
    case InputField::DragArea: return "drag area";
    case InputField::EngineSpeed: return "engine speed";
    case InputField::Airspeed: return "airspeed";
    case InputField::ZeroLiftAoa: return "zero-lift angle of attack";
    case InputField::StationSpacing: return "station spacing";
    case InputField::EffectiveAoa: return "angle of attack above zero lift";
    case InputField::Diameter: return "diameter";
    case InputField::NumBlades: return "number of blades";
    }
    return "input";
}

}  // namespace

std::vector<std::string> OutOfRangeInputs(const CPropellerCase& propellerCase)
{
    std::vector<std::string> warnings;
    for (const InputFieldInfo& info : InputFields()) {
        if (InsideEntryRange(propellerCase, info))
            continue;
        const std::string unit = info.unit.empty() ? std::string() : fmt::format(" {}", info.unit);
        warnings.push_back(fmt::format("The {} of {}{} is outside the input dialogs' range of {} to {}{}.",
                                       InputName(info.field), EntryText(propellerCase, info), unit,
                                       FormatDoubleField(info.minimum), FormatDoubleField(info.maximum), unit));
    }
    return warnings;
}

std::optional<std::string> WhyNotFlyableAsDesigned(const CTavrinDoc& document)
{
    std::optional<std::string> why = WhyCaseFigures(document.m_case);
    if (!why)
        why = WhyStations(document);
    if (!why)
        return std::nullopt;
    return std::string(kNotFlyable) + *why;
}

std::vector<std::string> CaseWarnings(const CTavrinDoc& document)
{
    std::vector<std::string> warnings = OutOfRangeInputs(document.m_case);
    if (std::optional<std::string> why = WhyNotFlyableAsDesigned(document))
        warnings.push_back(std::move(*why));
    return warnings;
}

std::optional<std::string> WhyFiguresNotFinite(const CTavrinDoc& document)
{
    const std::optional<std::string> figure = NonFiniteFigure(
        document.m_case, std::span(document.m_stations.data(), document.ValidStationCount()));
    if (!figure)
        return std::nullopt;
    std::string why = "Its figures are not finite numbers: " + *figure + ".";
    const std::vector<std::string> inputs = OutOfRangeInputs(document.m_case);
    for (const std::string& input : inputs)
        why += " " + input;
    if (inputs.empty())
        why += " Change the inputs that make it so.";
    return why;
}
