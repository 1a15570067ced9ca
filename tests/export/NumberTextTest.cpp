// The CSV's numbers are written from the shortest digits without
// std::to_chars, in its layout: they must be its bytes for every double.
#include "export/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

std::string ToChars(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void ExpectToCharsBytes(double value)
{
    const std::string expected = std::isnan(value) ? "nan" : ToChars(value);
    ASSERT_EQ(ShortestText(value), expected) << "bits " << std::bit_cast<std::uint64_t>(value);
}

TEST(ShortestText, WritesWhatToCharsWritesAtTheLayoutsEdges)
{
    // Where fixed and scientific notation change places, the exponent's
    // width changes, and whole numbers reach 2^53, where std::to_chars's
    // fixed notation takes the exact digits.
    const double values[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, 100000.0, 100001.0, 1e15, 1e16, 1.5e16, 12345678.0, 1e-5,
        1e-4, 1.2e-4, 0.001, 1e-7, 2.5e-5, 1e21, 1e22, 123456789012345680000.0,
        9007199254740991.0, 9007199254740992.0, 9007199254740993.0, 4.35e19, 1e99, 1e100,
        1e-99, 1e-100, 1.7976931348623157e308, 2.2250738585072014e-308, 5e-324, 4.9e-322,
        0.1, 0.2, 0.30000000000000004, 1.0 / 3.0, 2.0 / 3.0, 50.0016, 203.0419519009798,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        ExpectToCharsBytes(value);
        ExpectToCharsBytes(-value);
    }
    for (int exponent = -325; exponent <= 309; ++exponent)
        for (const double mantissa : {1.0, 1.5, 9.999999999999999, 1.2345678901234567})
            ExpectToCharsBytes(mantissa * std::pow(10.0, exponent));
}

TEST(ShortestText, WritesWhatToCharsWritesForAMillionDoubles)
{
    std::mt19937_64 random(20261219);
    // Every bit pattern alike (all exponents), and values as the figures
    // come: a few significant digits, sums of steps, results of computations.
    std::uniform_real_distribution<double> figure(-1e4, 1e4);
    std::uniform_int_distribution<int> steps(0, 100000);
    for (int i = 0; i < 400000; ++i) {
        ExpectToCharsBytes(std::bit_cast<double>(random()));
        ExpectToCharsBytes(figure(random));
        ExpectToCharsBytes(50.0 + static_cast<double>(steps(random)) * 0.0016);
        ExpectToCharsBytes(static_cast<double>(steps(random)) / 64.0);
    }
}

}  // namespace
