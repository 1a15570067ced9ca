#pragma once

#include "input/FieldText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class CPropellerCase;

// The eleven inputs of a case as a person enters them: in the input dialogs
// and on the command line, in millimetres, square centimetres, hertz,
// degrees, kilometres, degrees Celsius and percent, with the range each one
// must keep.
enum class InputField {
    PressureAltitude,
    RelativeHumidity,
    Temperature,
    DragArea,
    EngineSpeed,
    Airspeed,
    ZeroLiftAoa,
    StationSpacing,
    EffectiveAoa,
    Diameter,
    NumBlades,
};

struct InputFieldInfo {
    InputField field;
    std::string_view option;  // command-line name, without the dashes
    std::string_view label;   // the dialog's label
    std::string_view unit;    // the unit the value is entered in ("" for the blade count)
    bool isCount;             // the blade count: an unsigned integer, not a double
    double minimum;           // both bounds included, in the entry's unit
    double maximum;
    // Entry unit to the case's unit, by multiplication. For the two angles
    // this is the case's own conversion of degrees to radians.
    double toCase;
    // The case's unit to the entry unit, by multiplication.
    double fromCase;
    std::string_view meaning;  // what the input is, a phrase for its tooltip
};

// In the order the case file holds the inputs.
inline constexpr std::size_t kInputFieldCount = 11;
const std::array<InputFieldInfo, kInputFieldCount>& InputFields();

const InputFieldInfo& FieldInfo(InputField field);
// The field of a command-line name, or null.
const InputFieldInfo* FindInputField(std::string_view option);

// What the field means, its unit and its range, one sentence: "The
// aircraft's airspeed at the design point, in m/s, from 2 to 200."
std::string FieldToolTip(const InputFieldInfo& info);

DoubleRange RangeOf(const InputFieldInfo& info);
UnsignedRange CountRangeOf(const InputFieldInfo& info);

// Reads an entry by the field's rule (ReadDoubleField, or ReadUnsignedField
// for the blade count), giving the value in the entry's unit.
FieldResult<double> ReadInputField(const InputFieldInfo& info, std::string_view text);

// The case's value in the entry's unit (the blade count as a double); an
// angle still pending in degrees is shown as it is.
double EntryValue(const CPropellerCase& propellerCase, const InputFieldInfo& info);

// Whether the case's value is one the field's entry could have made: within
// its range as WriteEntryValue takes the bounds to the case's unit (so that
// no value a dialog wrote is ever outside, whatever the rounding).
bool InsideEntryRange(const CPropellerCase& propellerCase, const InputFieldInfo& info);

// The text a dialog shows for the case's value ("%.*g" at precision 15, or
// "%u" for the blade count).
std::string EntryText(const CPropellerCase& propellerCase, const InputFieldInfo& info);

// A value in the entry's unit in the case's unit, by the field's factor (an
// angle in radians); not for the blade count.
double EntryToCaseUnit(const InputFieldInfo& info, double value);

// Writes a checked value in the entry's unit into the case's input, by the
// field's factor. An angle goes to radians by the case's own factor, unless
// the case's angles are pending in degrees, when it is stored in degrees for
// the next Compute to convert: the radians are the same either way.
void WriteEntryValue(CPropellerCase& propellerCase, const InputFieldInfo& info, double value);

// Why a diameter and a station spacing as entered (mm) cannot be computed
// (too many or too few blade stations), as WhyNotComputable tells it for the
// case they make; empty when they can.
std::optional<std::string> WhyNotComputableEntry(double diameterMm, double stationSpacingMm);
