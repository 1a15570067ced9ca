#include "report/UnitConstants.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

// The derived constants must be the double-precision evaluation of their
// formulas in the order written; these are the exact doubles.
TEST(UnitConstants, DerivedValuesAreTheExactDoubles)
{
    EXPECT_EQ(kMpsToMph, 2.236936292054402);
    EXPECT_EQ(kSquareMetresToSquareFeet, 10.763910416709722);
    EXPECT_EQ(kSquareMetresPerSquareFoot, 0.09290304);
    EXPECT_EQ(kCubicMetresPerCubicFoot, 0.028316846592000004);
    EXPECT_EQ(kNewtonsPerPoundForce, 4.4482216152605);
    EXPECT_EQ(kPascalsPerPsf, 47.88025898033584);
}

// Conversions as report lines print them, including one that lands a few ulps
// below a rounding boundary and must still print the rounded figure.
TEST(UnitConstants, ConversionsPrintAsTheReportShowsThem)
{
    EXPECT_EQ(fmt::sprintf("%7.1lf", 50.0 * kMpsToMph), "  111.8");
    EXPECT_EQ(fmt::sprintf("%7.2lf", 1000.0 / kPascalsPerPsf), "  20.89");

    const double freezingF = (273.15 - kKelvinAtZeroFahrenheit) * kFahrenheitPerKelvin;
    EXPECT_EQ(freezingF, 31.99999999999994);
    EXPECT_EQ(fmt::sprintf("%7.2lf", freezingF), "  32.00");
}
