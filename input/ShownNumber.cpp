#include "input/ShownNumber.h"

#include "numerics/ShortestDecimal.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace {

// 10^0 to 10^22, each exact in a double.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// The double nearest to the text "%.15g" writes for a normal value, where
// it follows from the shortest digits: 15 digits or fewer (DBL_DIG) come
// back as the value itself; 17 digits leave no decimal of 16 digits, and so
// no midpoint between two of 15, between the value and them, so the 15
// digits of the value are theirs rounded. The 15-digit significand and a
// power of ten of at most 22 are both exact, so one multiplication or
// division rounds them as reading the text would. Empty for 16 digits, and
// for a power of ten beyond the exact ones.
std::optional<double> ShownValue(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= DBL_MIN && magnitude <= DBL_MAX))
        return std::nullopt;  // zero, subnormal, infinite or NaN
    const ShortestDecimal decimal = ShortestDecimalOf(magnitude);
    if (decimal.digits <= 15)
        return value;
    if (decimal.digits != 17)
        return std::nullopt;
    // Never a tie: a 17-digit significand does not end in 50.
    std::uint64_t significand = decimal.significand / 100;
    if (decimal.significand % 100 >= 50)
        ++significand;
    const int exponent = decimal.exponent + 2;
    if (exponent > kLargestExactPower || exponent < -kLargestExactPower)
        return std::nullopt;
    const double digits = static_cast<double>(significand);
    const double shown = exponent >= 0 ? digits * kExactPowersOfTen[exponent]
                                       : digits / kExactPowersOfTen[-exponent];
    return std::signbit(value) ? -shown : shown;
}

}  // namespace

FieldResult<double> ReadShownNumber(const InputFieldInfo& info, double value)
{
    if (!info.isCount) {
        if (const std::optional<double> shown = ShownValue(value)) {
            if (auto message = DoubleRangeMessage(*shown, RangeOf(info)))
                return {std::nullopt, std::move(*message)};
            return {shown, {}};
        }
    }
    return ReadInputField(info, FormatDoubleField(value));
}
