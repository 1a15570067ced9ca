#include "input/FieldText.h"

#include "text/StringTable.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// The decimal order of magnitude of digits[.digits] times 10^exponent: the
// value lies in [10^(order-1), 10^order). Only its sign matters here, to
// tell a number too large for a double from one too small.
long long DecimalOrder(std::string_view integerDigits, std::string_view fractionDigits,
                       long long exponent)
{
    const std::size_t firstInteger = integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return static_cast<long long>(integerDigits.size() - firstInteger) + exponent;
    const std::size_t firstFraction = fractionDigits.find_first_not_of('0');
    return exponent - static_cast<long long>(firstFraction);
}

// The exponent's digits, saturated far beyond any double's range.
long long ExponentValue(std::string_view digits, bool negative)
{
    long long value = 0;
    for (const char c : digits) {
        if (value < 1'000'000)
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::string Bound(double value) { return FormatDoubleField(value); }

std::string RangeMessage(StringId id, std::string_view minimum, std::string_view maximum)
{
    return FormatMessage(LoadString(id), {minimum, maximum});
}

}  // namespace

std::optional<double> ReadDecimalNumber(std::string_view text)
{
    text = text.substr(0, kMaxFieldCharacters);
    const std::size_t first = SkipBlanks(text, 0);
    std::size_t i = first;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t integerStart = i;
    i = SkipDigits(text, i);
    const std::string_view integerDigits = text.substr(integerStart, i - integerStart);
    std::string_view fractionDigits;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        i = SkipDigits(text, i);
        fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    if (integerDigits.empty() && fractionDigits.empty())
        return std::nullopt;

    // An 'e' without digits after it is not part of the number (and then
    // refuses the entry as trailing text).
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        const std::size_t exponentStart = j;
        j = SkipDigits(text, j);
        if (j > exponentStart) {
            exponent =
                ExponentValue(text.substr(exponentStart, j - exponentStart), negativeExponent);
            i = j;
        }
    }
    const std::size_t numberEnd = i;
    if (SkipBlanks(text, numberEnd) != text.size())
        return std::nullopt;

    // from_chars takes a minus sign but no plus sign.
    const std::size_t parseStart = negative ? first : integerStart;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data() + parseStart, text.data() + numberEnd,
                                              value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const bool tooLarge = DecimalOrder(integerDigits, fractionDigits, exponent) > 0;
        value = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative)
            value = -value;
    } else if (error != std::errc() || end != text.data() + numberEnd) {
        return std::nullopt;
    }

    if (value == 0.0 && text[first] != '0')
        return std::nullopt;
    return value;
}

std::optional<std::string> DoubleRangeMessage(double value, DoubleRange range)
{
    if (value >= range.minimum && value <= range.maximum)
        return std::nullopt;
    return RangeMessage(StringId::EnterNumberInRange, Bound(range.minimum), Bound(range.maximum));
}

FieldResult<double> ReadDoubleField(std::string_view text, DoubleRange range)
{
    const std::optional<double> value = ReadDecimalNumber(text);
    if (!value)
        return {std::nullopt, std::string(LoadString(StringId::EnterNumber))};
    if (auto message = DoubleRangeMessage(*value, range))
        return {std::nullopt, std::move(*message)};
    return {value, {}};
}

FieldResult<std::uint32_t> ReadUnsignedField(std::string_view text, UnsignedRange range)
{
    const FieldResult<std::uint32_t> refused{
        std::nullopt, std::string(LoadString(StringId::EnterPositiveInteger))};
    text = text.substr(0, kMaxFieldCharacters);
    const std::size_t first = SkipBlanks(text, 0);
    std::size_t i = first;
    if (i < text.size() && text[i] == '+')
        ++i;
    const std::size_t digitsStart = i;
    i = SkipDigits(text, i);
    if (i == digitsStart || SkipBlanks(text, i) != text.size())
        return refused;

    // Saturates above every 32-bit value, so the range check sees the true
    // size of a long entry.
    constexpr std::uint64_t kSaturated = std::uint64_t{1} << 40;
    std::uint64_t value = 0;
    for (std::size_t k = digitsStart; k < i; ++k) {
        if (value < kSaturated)
            value = value * 10 + static_cast<std::uint64_t>(text[k] - '0');
    }
    if (value == 0 && text[first] != '0')
        return refused;
    if (value < range.minimum || value > range.maximum)
        return {std::nullopt,
                RangeMessage(StringId::EnterIntegerInRange, FormatUnsignedField(range.minimum),
                             FormatUnsignedField(range.maximum))};
    return {static_cast<std::uint32_t>(value), {}};
}

std::string FormatDoubleField(double value)
{
    // to_chars with a precision formats as printf's "%.*g" does, in the C locale.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

std::string FormatUnsignedField(std::uint32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
