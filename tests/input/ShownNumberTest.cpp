// The sweep reads each value as the text a field shows for it, read back by
// the field's rule; ReadShownNumber skips the text where it can, and must
// give the same value bit for bit and the same refusal word for word.
#include "input/ShownNumber.h"

#include "input/FieldText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

void ExpectAsThroughTheText(const InputFieldInfo& info, double value)
{
    const FieldResult<double> direct = ReadShownNumber(info, value);
    const FieldResult<double> text = ReadInputField(info, FormatDoubleField(value));
    ASSERT_EQ(direct.value.has_value(), text.value.has_value())
        << info.option << " " << FormatDoubleField(value);
    if (text.value) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*direct.value),
                  std::bit_cast<std::uint64_t>(*text.value))
            << info.option << " bits " << std::bit_cast<std::uint64_t>(value);
    }
    ASSERT_EQ(direct.message, text.message) << info.option << " " << FormatDoubleField(value);
}

// Every field (the blade count reads integers only), each value inside and
// outside its range.
TEST(ShownNumber, ReadsWhatTheShownTextReadsAtTheEdges)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {
        0.0, -0.0, 1.0, 2.5, 3.0, 50.0, 50.300000000000004, 0.1, 0.30000000000000004,
        1.0 / 3.0, 210.0, 209.99999999999997, 2000.0000000000002, 1e-300, DBL_MIN,
        DBL_MIN / 4.0, DBL_MAX, inf, -inf, std::numeric_limits<double>::quiet_NaN(),
        // Whole numbers at 15 and 16 digits, some at a tie of the 15th.
        123456789012345.0, 1234567890123455.0, 1234567890123465.0, 9999999999999995.0,
        0.99999999999999994, 9.9999999999999995, 1e22, 1e23, 1e-22, 1.0000000000000002e-23};
    for (const InputFieldInfo& info : InputFields())
        for (const double value : values) {
            ExpectAsThroughTheText(info, value);
            ExpectAsThroughTheText(info, -value);
        }
}

TEST(ShownNumber, ReadsWhatTheShownTextReadsForSweptAndRandomValues)
{
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> from(-50.0, 600.0);
    std::uniform_real_distribution<double> step(1e-5, 2.0);
    std::uniform_int_distribution<int> k(0, 100000);
    const InputFieldInfo& diameter = FieldInfo(InputField::Diameter);
    const InputFieldInfo& temperature = FieldInfo(InputField::Temperature);
    for (int i = 0; i < 200000; ++i) {
        // As a sweep makes its values: FROM + k STEP.
        const double swept = from(random) + static_cast<double>(k(random)) * step(random);
        ExpectAsThroughTheText(diameter, swept);
        ExpectAsThroughTheText(temperature, swept);
        ExpectAsThroughTheText(diameter, 50.0 + static_cast<double>(k(random)) * 0.0016);
        // Any bit pattern, of any exponent.
        ExpectAsThroughTheText(diameter, std::bit_cast<double>(random()));
    }
}

}  // namespace
