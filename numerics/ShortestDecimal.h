#pragma once

#include <cstdint>

// The shortest decimal that reads back as the same double: significand x
// 10^exponent, with as few significant digits as any decimal that does, the
// nearest of those to the double's value (ties to even), trailing zeros
// removed. The digits std::to_chars writes for a double.
struct ShortestDecimal {
    std::uint64_t significand = 0;
    int exponent = 0;
    int digits = 0;  // of the significand: 1 to 17
};

// For a finite value above 0 (the sign is the caller's).
ShortestDecimal ShortestDecimalOf(double positive);
