#include "export/NumberText.h"

#include "numerics/ShortestDecimal.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WritePair(char* at, std::uint32_t pair)
{
    std::memcpy(at, kDigitPairs + 2 * pair, 2);
}

// Writes exactly eight digits of a number below 10^8 at at: two halves of
// four, each two pairs, so that the divisions do not wait on each other.
void WriteEightDigits(char* at, std::uint32_t number)
{
    const std::uint32_t high = number / 10000;
    const std::uint32_t low = number % 10000;
    WritePair(at, high / 100);
    WritePair(at + 2, high % 100);
    WritePair(at + 4, low / 100);
    WritePair(at + 6, low % 100);
}

// Writes the number's digits ending just before end: eight at a time in
// 32-bit arithmetic, cheaper than 64-bit division, the rest pair by pair.
void WriteDigitsBackwards(char* end, std::uint64_t number)
{
    while (number >= 100000000) {
        end -= 8;
        WriteEightDigits(end, static_cast<std::uint32_t>(number % 100000000));
        number /= 100000000;
    }
    auto rest = static_cast<std::uint32_t>(number);
    while (rest >= 100) {
        end -= 2;
        WritePair(end, rest % 100);
        rest /= 100;
    }
    if (rest >= 10) {
        end -= 2;
        WritePair(end, rest);
    } else {
        *--end = static_cast<char>('0' + rest);
    }
}

// A few characters, as a plain loop: shorter than a call to the library's.
void Fill(char* at, std::size_t count, char c)
{
    for (std::size_t i = 0; i < count; ++i)
        at[i] = c;
}

// The layout std::to_chars gives the shortest digits: the shorter of fixed
// and scientific notation, fixed on a tie. Most of the time of a CSV of
// figures is spent here, so it writes the digits straight into place.
char* WriteLaidOut(char* out, const ShortestDecimal& decimal)
{
    const int n = decimal.digits;
    const int e = decimal.exponent;  // value = digits x 10^e
    const int scientificExponent = e + n - 1;
    const int absExponent = scientificExponent < 0 ? -scientificExponent : scientificExponent;
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (absExponent >= 100 ? 3 : 2);
    const int fixedLength = e >= 0 ? n + e : (-e < n ? n + 1 : 2 - e);
    const auto digits = static_cast<std::size_t>(n);

    if (fixedLength <= scientificLength) {
        if (e >= 0) {
            WriteDigitsBackwards(out + n, decimal.significand);
            Fill(out + n, static_cast<std::size_t>(e), '0');
        } else if (-e < n) {
            // The digits, then the integer part moved one place left for the point.
            const auto integerDigits = static_cast<std::size_t>(n + e);
            WriteDigitsBackwards(out + n + 1, decimal.significand);
            for (std::size_t i = 0; i < integerDigits; ++i)
                out[i] = out[i + 1];
            out[integerDigits] = '.';
        } else {
            const auto zeros = static_cast<std::size_t>(-e - n);
            out[0] = '0';
            out[1] = '.';
            Fill(out + 2, zeros, '0');
            WriteDigitsBackwards(out + 2 + zeros + digits, decimal.significand);
        }
        return out + fixedLength;
    }
    // d.ddde+XX: the digits one place right, the first moved before the point.
    WriteDigitsBackwards(out + n + 1, decimal.significand);
    out[0] = out[1];
    char* end = out + 1;
    if (n > 1) {
        out[1] = '.';
        end = out + n + 1;
    }
    *end++ = 'e';
    *end++ = scientificExponent < 0 ? '-' : '+';
    const int exponentDigits = absExponent >= 100 ? 3 : 2;
    WriteDigitsBackwards(end + exponentDigits, static_cast<std::uint64_t>(absExponent));
    if (absExponent < 10)
        end[0] = '0';
    return end + exponentDigits;
}

}  // namespace

char* WriteShortest(char* out, double value)
{
    if (std::isnan(value)) {
        std::memcpy(out, "nan", 3);  // whatever its sign bit: one spelling in every file
        return out + 3;
    }
    const double magnitude = std::fabs(value);
    // Zero, infinity, and whole numbers from 2^53 up, which std::to_chars
    // writes in fixed notation with their exact digits where that is the
    // shorter (not the shortest digits followed by zeros), take its road.
    if (magnitude == 0.0 || std::isinf(magnitude) || magnitude >= 0x1p53)
        return std::to_chars(out, out + kShortestTextSize, value).ptr;
    if (std::signbit(value))
        *out++ = '-';
    return WriteLaidOut(out, ShortestDecimalOf(magnitude));
}

void AppendShortest(std::string& out, double value)
{
    char buffer[kShortestTextSize];
    out.append(buffer, WriteShortest(buffer, value));
}

std::string ShortestText(double value)
{
    std::string text;
    AppendShortest(text, value);
    return text;
}

void AppendCsvRow(std::string& out, std::span<const double> values)
{
    bool first = true;
    for (const double value : values) {
        if (!first)
            out += ',';
        first = false;
        AppendShortest(out, value);
    }
    out += '\n';
}
