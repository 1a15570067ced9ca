#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading and showing the text of one input field, as the input dialogs and
// the command line do: pure functions from the entered text and the field's
// range to the value or the message that refuses it. Locale-free: the
// decimal separator is always '.'.

// What reading one entry gave: the value, or the message for the user.
template <typename T>
struct FieldResult {
    std::optional<T> value;
    std::string message;  // empty when value holds

    explicit operator bool() const { return value.has_value(); }
};

// Both bounds included.
struct DoubleRange {
    double minimum;
    double maximum;
};
struct UnsignedRange {
    std::uint32_t minimum;
    std::uint32_t maximum;
};

// Only the first 31 characters of an entry are read.
inline constexpr std::size_t kMaxFieldCharacters = 31;

// The number of an entry: blanks and tabs around a decimal number (optional
// sign, digits with an optional decimal point, optional exponent). Empty when
// the text is anything else (including "nan", "inf" and hexadecimal), or
// when it reads as zero without starting with the digit 0 ("-0", ".0").
// A number too large for a double reads as infinity, one too small as zero.
std::optional<double> ReadDecimalNumber(std::string_view text);

// "Please enter a number." or "Please enter a number between %1 and %2.".
FieldResult<double> ReadDoubleField(std::string_view text, DoubleRange range);

// An unsigned decimal integer (a plus sign is allowed, a minus sign is not)
// with blanks and tabs around it; zero must be written with the digit 0.
// "Please enter a positive integer." or "Please enter an integer between %1
// and %2."; the range is checked on the full value, before it is narrowed,
// so however many digits it has, a value outside the range is never taken.
FieldResult<std::uint32_t> ReadUnsignedField(std::string_view text, UnsignedRange range);

// The message for a value outside the range; empty when inside. NaN is
// outside every range.
std::optional<std::string> DoubleRangeMessage(double value, DoubleRange range);

// How a field shows its value: "%.*g" with precision 15, resp. "%u".
std::string FormatDoubleField(double value);
std::string FormatUnsignedField(std::uint32_t value);
