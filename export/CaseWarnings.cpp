#include "export/CaseWarnings.h"

#include "document/TavrinDoc.h"
#include "input/InputFields.h"
#include "propeller/CaseComputability.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr std::string_view kNotFlyable = "This case cannot be flown as designed: ";

// The case's design point in words: "at 200 m/s a propeller of 170 mm
// turning at 50 rev/s".
std::string DesignPointWords(const CPropellerCase& c)
{
    return fmt::format("at {:.4g} m/s a propeller of {:.4g} mm{} turning at {:.4g} rev/s", c.m_airspeed,
                       c.m_diameter * 1000.0, c.m_numBlades == 1 ? " with 1 blade" : "", c.m_engineSpeed);
}

// Told in the words of the inputs, not in the design method's own
// quantities (thrust loading, speed ratio): the report shows those. The
// ideal efficiency is named because the report prints it.
std::optional<std::string> WhyCaseFigures(const CPropellerCase& c)
{
    if (!std::isfinite(c.m_effectiveDiameter) || !(c.m_effectiveDiameter > 0.0))
        return fmt::format("{} loses all its thrust at the blade tips, so the report's figures for "
                           "it mean nothing. Give it more blades, turn it faster or fly slower.",
                           DesignPointWords(c));
    if (!std::isfinite(c.m_idealEfficiency))
        return fmt::format("{} gives figures that are not numbers (its ideal efficiency comes out "
                           "as {}).",
                           DesignPointWords(c), c.m_idealEfficiency);
    if (!(c.m_idealEfficiency > 0.0))
        return fmt::format("{} cannot give the aircraft's {:.4g} N of drag, so the report's figures "
                           "for it mean nothing (its ideal efficiency comes out at {:.4g}). Make the "
                           "propeller larger, turn it faster or fly slower.",
                           DesignPointWords(c), c.m_dynamicPressure * c.m_dragArea, c.m_idealEfficiency);
    return std::nullopt;
}

// A blade of one station stands at the tip, where the tip loss takes all
// its lift away. (Inflow angles below zero come only with an ideal
// efficiency at or below zero, which the case's figures already name.)
std::optional<std::string> WhyStations(const CTavrinDoc& document)
{
    if (document.ValidStationCount() == 1)
        return std::string("its blade has a single station, at the tip, where it gives no thrust. "
                           "Make the station spacing smaller.");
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
