#include "input/InputFields.h"

#include "numerics/Constants.h"
#include "propeller/CaseComputability.h"
#include "propeller/PropellerCase.h"

#include <cmath>
#include <stdexcept>

namespace {

// The entry units' factors. None divides: each direction has its own.
constexpr double kMetresToMillimetres = 1000.0;
constexpr double kMillimetresToMetres = 0.001;
constexpr double kSquareMetresToSquareCentimetres = 10000.0;
constexpr double kSquareCentimetresToSquareMetres = 0.0001;

using F = InputField;

constexpr std::array<InputFieldInfo, kInputFieldCount> kFields{{
    {F::PressureAltitude, "pressure-altitude", "Pressure Altitude", "km", false, -2.0, 5.0, 1.0,
     1.0,
     "The pressure altitude the aircraft flies at: the standard atmosphere's height of the "
     "air's pressure"},
    {F::RelativeHumidity, "humidity", "Relative Humidity", "percent", false, 0.0, 100.0, 1.0, 1.0,
     "The air's relative humidity"},
    {F::Temperature, "temperature", "Temperature", "deg C", false, -45.0, 40.0, 1.0, 1.0,
     "The air temperature"},
    {F::DragArea, "drag-area", "Drag Area - cm^2", "cm^2", false, 0.1, 2000.0,
     kSquareCentimetresToSquareMetres, kSquareMetresToSquareCentimetres,
     "The aircraft's drag area: its drag, which the propeller's thrust must equal, is this area "
     "times the dynamic pressure"},
    {F::EngineSpeed, "engine-speed", "Engine Speed - Hz", "Hz", false, 50.0, 500.0, 1.0, 1.0,
     "The propeller's revolutions per second at the design point"},
    {F::Airspeed, "airspeed", "Airspeed - m/s", "m/s", false, 2.0, 200.0, 1.0, 1.0,
     "The aircraft's airspeed at the design point"},
    {F::ZeroLiftAoa, "zero-lift-aoa", "Zero Lift AOA - deg", "deg", false, -10.0, 5.0,
     kRadiansPerDegree, kDegreesPerRadian,
     "The blade section's angle of attack at zero lift, negative for a cambered section"},
    {F::StationSpacing, "spacing", "Station Spacing - mm", "mm", false, 1.0, 25.0,
     kMillimetresToMetres, kMetresToMillimetres,
     "The distance between the blade stations of the report, from the hub to the tip"},
    {F::EffectiveAoa, "effective-aoa", "Effective AOA - deg", "deg", false, -5.0, 25.0,
     kRadiansPerDegree, kDegreesPerRadian,
     "The angle of attack above zero lift at which every blade section works"},
    {F::Diameter, "diameter", "Diameter mm", "mm", false, 50.0, 500.0, kMillimetresToMetres,
     kMetresToMillimetres,
     "The propeller's diameter"},
    {F::NumBlades, "blades", "Number of Blades", "", true, 1.0, 25.0, 1.0, 1.0,
     "The number of blades"},
}};

bool IsAngle(InputField field) { return field == F::ZeroLiftAoa || field == F::EffectiveAoa; }

// The double input of a field, const or not as the case is.
template <typename Case>
auto CaseInput(Case& c, InputField field) -> decltype((c.m_diameter))
{
    switch (field) {
    case F::PressureAltitude: return c.m_pressureAltitude;
    case F::RelativeHumidity: return c.m_relativeHumidity;
    case F::Temperature: return c.m_temperature;
    case F::DragArea: return c.m_dragArea;
    case F::EngineSpeed: return c.m_engineSpeed;
    case F::Airspeed: return c.m_airspeed;
    case F::ZeroLiftAoa: return c.m_zeroLiftAoa;
    case F::StationSpacing: return c.m_stationSpacing;
    case F::EffectiveAoa: return c.m_effectiveAoa;
    case F::Diameter: return c.m_diameter;
    case F::NumBlades: break;
    }
    throw std::logic_error("the blade count is not a double input");
}

}  // namespace

const std::array<InputFieldInfo, kInputFieldCount>& InputFields() { return kFields; }

const InputFieldInfo& FieldInfo(InputField field)
{
    for (const InputFieldInfo& info : kFields) {
        if (info.field == field)
            return info;
    }
    throw std::logic_error("unknown input field");
}

const InputFieldInfo* FindInputField(std::string_view option)
{
    for (const InputFieldInfo& info : kFields) {
        if (info.option == option)
            return &info;
    }
    return nullptr;
}

std::string FieldToolTip(const InputFieldInfo& info)
{
    if (info.isCount)
        return std::string(info.meaning) + ", a whole number from " + FormatDoubleField(info.minimum) + " to " +
               FormatDoubleField(info.maximum) + ".";
    return std::string(info.meaning) + ", in " + std::string(info.unit) + ", from " +
           FormatDoubleField(info.minimum) + " to " + FormatDoubleField(info.maximum) + ".";
}

DoubleRange RangeOf(const InputFieldInfo& info) { return {info.minimum, info.maximum}; }

UnsignedRange CountRangeOf(const InputFieldInfo& info)
{
    return {static_cast<std::uint32_t>(info.minimum), static_cast<std::uint32_t>(info.maximum)};
}

FieldResult<double> ReadInputField(const InputFieldInfo& info, std::string_view text)
{
    if (!info.isCount)
        return ReadDoubleField(text, RangeOf(info));
    FieldResult<std::uint32_t> count = ReadUnsignedField(text, CountRangeOf(info));
    if (!count)
        return {std::nullopt, std::move(count.message)};
    return {static_cast<double>(*count.value), {}};
}

double EntryValue(const CPropellerCase& c, const InputFieldInfo& info)
{
    if (info.isCount)
        return static_cast<double>(c.m_numBlades);
    const double value = CaseInput(c, info.field);
    if (IsAngle(info.field) && c.m_anglesInDegrees)
        return value;
    return value * info.fromCase;
}

bool InsideEntryRange(const CPropellerCase& c, const InputFieldInfo& info)
{
    if (info.isCount)
        return c.m_numBlades >= info.minimum && c.m_numBlades <= info.maximum;
    const double value = CaseInput(c, info.field);
    if (IsAngle(info.field) && c.m_anglesInDegrees)
        return value >= info.minimum && value <= info.maximum;
    // Bounds taken to the case's unit as a dialog takes its entries there:
    // the product keeps its order, so every entry in range stays in range.
    return value >= info.minimum * info.toCase && value <= info.maximum * info.toCase;
}

std::string EntryText(const CPropellerCase& c, const InputFieldInfo& info)
{
    if (info.isCount)
        return FormatUnsignedField(c.m_numBlades);
    return FormatDoubleField(EntryValue(c, info));
}

double EntryToCaseUnit(const InputFieldInfo& info, double value)
{
    return value * info.toCase;
}

void WriteEntryValue(CPropellerCase& c, const InputFieldInfo& info, double value)
{
    if (info.isCount) {
        // Only a checked count arrives here; anything else is a programming error.
        if (!(value >= 0.0 && value <= 4294967295.0) || value != std::trunc(value))
            throw std::logic_error("not a blade count: " + FormatDoubleField(value));
        c.m_numBlades = static_cast<std::uint32_t>(value);
        return;
    }
    if (IsAngle(info.field) && c.m_anglesInDegrees) {
        CaseInput(c, info.field) = value;
        return;
    }
    CaseInput(c, info.field) = EntryToCaseUnit(info, value);
}

std::optional<std::string> WhyNotComputableEntry(double diameterMm, double stationSpacingMm)
{
    return WhyNotComputable(diameterMm * kMillimetresToMetres,
                            stationSpacingMm * kMillimetresToMetres);
}
