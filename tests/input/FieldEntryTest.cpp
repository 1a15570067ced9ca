#include "input/FieldText.h"
#include "input/InputFields.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

namespace {

const double kInf = std::numeric_limits<double>::infinity();

// One entry typed into one field, and what reading it gives: the value in the
// field's unit, or the message.
struct Entry {
    const char* field;  // the field's command-line name
    std::string text;
    std::variant<double, const char*> expected;
};

const char* const kNumber = "Please enter a number.";
const char* const kPositiveInteger = "Please enter a positive integer.";
const char* const kBlades = "Please enter an integer between 1 and 25.";

const Entry kEntries[] = {
    // Bounds are accepted.
    {"temperature", "-45", -45.0},
    {"temperature", "40", 40.0},
    {"airspeed", "2", 2.0},
    {"airspeed", "200", 200.0},
    {"blades", "1", 1.0},
    {"blades", "25", 25.0},
    {"spacing", "1", 1.0},
    {"spacing", "25", 25.0},
    // The syntax of a decimal number.
    {"humidity", "1e2", 100.0},
    {"humidity", " 50 ", 50.0},
    {"humidity", "\t50\t", 50.0},
    {"humidity", "50%", kNumber},
    {"humidity", "-0", kNumber},
    {"humidity", ".0", kNumber},
    {"humidity", "+0", kNumber},
    {"humidity", "0", 0.0},
    {"humidity", "0.0", 0.0},
    {"humidity", "00e7", 0.0},
    {"humidity", "5.", 5.0},
    {"humidity", ".5", 0.5},
    {"humidity", "+5", 5.0},
    {"humidity", "2.5E+1", 25.0},
    {"humidity", "", kNumber},
    {"humidity", "   ", kNumber},
    {"humidity", ".", kNumber},
    {"humidity", "-", kNumber},
    {"humidity", "1e", kNumber},
    {"humidity", "1e+", kNumber},
    {"humidity", "1 2", kNumber},
    {"humidity", "5,5", kNumber},
    {"humidity", "\n5", kNumber},
    {"humidity", std::string("5\0", 2), kNumber},
    // Only the first 31 characters are read: what follows them is ignored.
    {"humidity", "1" + std::string(30, ' ') + "x", 1.0},
    {"humidity", "1" + std::string(29, ' ') + "x", kNumber},
    {"humidity", std::string(30, '0') + "5", 5.0},
    {"humidity", std::string(31, '0') + "5", 0.0},
    // Out of range, with the bounds as "%.*g" writes them.
    {"temperature", "41", "Please enter a number between -45 and 40."},
    {"drag-area", "0.05", "Please enter a number between 0.1 and 2000."},
    {"pressure-altitude", "5.000000000000001", "Please enter a number between -2 and 5."},
    {"zero-lift-aoa", "-10.5", "Please enter a number between -10 and 5."},
    // Beyond a double: too large reads as infinity (out of range), too small
    // as zero (refused unless it starts with 0); a subnormal is a number.
    {"temperature", "1e400", "Please enter a number between -45 and 40."},
    {"temperature", "-1e400", "Please enter a number between -45 and 40."},
    {"temperature", "1e-400", kNumber},
    {"temperature", "0.1e-400", 0.0},
    {"temperature", "1e-310", 1e-310},
    {"temperature", "1e99999999999999999999", "Please enter a number between -45 and 40."},
    // Mended: what the C library reads beyond the decimal syntax is refused,
    // so no NaN or infinity can reach a case.
    {"diameter", "nan", kNumber},
    {"diameter", "NAN(1)", kNumber},
    {"diameter", "inf", kNumber},
    {"diameter", "-infinity", kNumber},
    {"diameter", "0x10", kNumber},
    {"diameter", "0x1p8", kNumber},
    // The number of blades.
    {"blades", "2.5", kPositiveInteger},
    {"blades", "-1", kPositiveInteger},
    {"blades", "-0", kPositiveInteger},
    {"blades", "0", kBlades},
    {"blades", "00", kBlades},
    {"blades", "26", kBlades},
    {"blades", "+3", 3.0},
    {"blades", " 3\t", 3.0},
    {"blades", "+0", kPositiveInteger},
    {"blades", "+", kPositiveInteger},
    {"blades", "", kPositiveInteger},
    {"blades", "3x", kPositiveInteger},
    {"blades", "0x3", kPositiveInteger},
    {"blades", "1e1", kPositiveInteger},
    {"blades", "3" + std::string(30, ' ') + "x", 3.0},
    // Mended: the range is checked before the value is narrowed to 32 bits.
    {"blades", "4294967297", kBlades},
    {"blades", "4294967296", kBlades},
    {"blades", "99999999999999999999999999999", kBlades},
};

}  // namespace

TEST(ReadInputField, FieldExamples)
{
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(testing::Message() << entry.field << " \"" << entry.text << "\"");
        const InputFieldInfo* info = FindInputField(entry.field);
        ASSERT_NE(info, nullptr);
        const FieldResult<double> result = ReadInputField(*info, entry.text);
        if (const double* value = std::get_if<double>(&entry.expected)) {
            ASSERT_TRUE(result) << result.message;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*result.value),
                      std::bit_cast<std::uint64_t>(*value));
            EXPECT_EQ(result.message, "");
        } else {
            EXPECT_FALSE(result.value.has_value());
            EXPECT_EQ(result.message, std::get<const char*>(entry.expected));
        }
    }
}

TEST(ReadDecimalNumber, LargeAndSmallBeyondTheDouble)
{
    EXPECT_EQ(ReadDecimalNumber("1e309"), kInf);
    EXPECT_EQ(ReadDecimalNumber("-1.8e308"), -kInf);
    EXPECT_EQ(ReadDecimalNumber("0.000000000000000000001e330"), kInf);
    EXPECT_EQ(ReadDecimalNumber("1.7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_EQ(ReadDecimalNumber("4e-324"), 4.9406564584124654e-324);
    EXPECT_EQ(ReadDecimalNumber("100000000000000000000e-343"),
              2.0 * std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(ReadDecimalNumber("2e-324"), std::nullopt);  // rounds to zero
}

TEST(ReadUnsignedField, TakesTheWholeThirtyTwoBitRangeWhenAsked)
{
    const UnsignedRange all{0, 4294967295u};
    EXPECT_EQ(ReadUnsignedField("4294967295", all).value, 4294967295u);
    EXPECT_EQ(ReadUnsignedField("4294967296", all).message,
              "Please enter an integer between 0 and 4294967295.");
    EXPECT_EQ(ReadUnsignedField("0", all).value, 0u);
}

TEST(FormatDoubleField, PrecisionFifteenLikePrintf)
{
    const std::pair<double, const char*> cases[] = {
        {16.0, "16"},
        {-5.0, "-5"},
        {0.1, "0.1"},
        {0.1 * 57.29577951308232, "5.72957795130823"},
        {123456789012345678.0, "1.23456789012346e+17"},
        {1e-5, "1e-05"},
        {0.0001, "0.0001"},
        {-0.0, "-0"},
        {2000.0, "2000"},
        {1e15, "1e+15"},
        {999999999999999.0, "999999999999999"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatDoubleField(value), text) << value;
    EXPECT_EQ(FormatUnsignedField(4294967295u), "4294967295");
}

namespace {

// The reading the dialogs have always done, by the C library in the C
// locale: the first 31 characters, blanks and tabs, strtod, blanks and tabs
// to the end, and zero only when written with a leading 0.
std::optional<double> ReadByTheCLibrary(const std::string& entry)
{
    const std::string text = entry.substr(0, kMaxFieldCharacters);
    const char* start = text.c_str();
    while (*start == ' ' || *start == '\t')
        ++start;
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0' || end != text.c_str() + text.size())
        return std::nullopt;
    if (value == 0.0 && *start != '0')
        return std::nullopt;
    return value;
}

}  // namespace

// Random texts over the characters of decimal numbers: the same value, bit
// for bit, or the same refusal as the C library, except the hexadecimal
// numbers it also reads.
TEST(ReadDecimalNumber, AgreesWithTheCLibraryOnDecimalText)
{
    const std::string alphabet = " \t+-.0123456789eE9x";
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> length(0, 36);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::size_t accepted = 0;
    for (int n = 0; n < 200000; ++n) {
        std::string text(length(random), ' ');
        for (char& c : text)
            c = alphabet[pick(random)];
        SCOPED_TRACE("\"" + text + "\"");
        std::optional<double> expected = ReadByTheCLibrary(text);
        if (text.substr(0, kMaxFieldCharacters).find('x') != std::string::npos)
            expected = std::nullopt;
        const std::optional<double> actual = ReadDecimalNumber(text);
        ASSERT_EQ(actual.has_value(), expected.has_value());
        if (actual) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*actual),
                      std::bit_cast<std::uint64_t>(*expected));
            ++accepted;
        }
    }
    EXPECT_GT(accepted, 1000u);
}

TEST(FormatDoubleField, AgreesWithPrintfOnRandomDoubles)
{
    std::mt19937_64 random(7);
    for (int n = 0; n < 200000; ++n) {
        double value = std::bit_cast<double>(random());
        if (n % 2 == 0)
            value = static_cast<double>(random() % 2000000) / 1000.0 - 1000.0;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*g", 15, value);
        ASSERT_EQ(FormatDoubleField(value), expected);
    }
}
