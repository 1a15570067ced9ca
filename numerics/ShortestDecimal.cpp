#include "numerics/ShortestDecimal.h"

#include <fmt/format.h>

#include <bit>

namespace {

constexpr std::uint64_t kPowersOfTen[] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull};

// The number of decimal digits of a significand above 0: from its bit
// width (log10(2) ~ 1233 / 4096), one less where it lies below that power.
int DigitCount(std::uint64_t significand)
{
    const int estimate = ((64 - std::countl_zero(significand)) * 1233 >> 12) + 1;
    return significand < kPowersOfTen[estimate - 1] ? estimate - 1 : estimate;
}

}  // namespace

ShortestDecimal ShortestDecimalOf(double positive)
{
    // {fmt}'s Dragonbox, the digits its own shortest output is made of.
    const auto decimal = fmt::detail::dragonbox::to_decimal(positive);
    return {decimal.significand, decimal.exponent, DigitCount(decimal.significand)};
}
