#pragma once

#include <gtest/gtest.h>

#include <cmath>

// Asserts that actual agrees with a value quoted to `digits` significant
// digits, i.e. within half a unit of the last quoted digit.
inline testing::AssertionResult AgreesToDigits(double actual, double quoted, int digits)
{
    if (quoted == 0.0)
        return testing::AssertionFailure() << "use an absolute tolerance for zero";
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(quoted))) - (digits - 1));
    if (std::fabs(actual - quoted) <= 0.5 * unit * (1.0 + 1e-9))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " does not round to " << quoted << " at "
                                       << digits << " significant digits";
}
