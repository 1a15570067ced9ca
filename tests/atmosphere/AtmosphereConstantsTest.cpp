#include "atmosphere/AtmosphereConstants.h"

#include <gtest/gtest.h>

// The derived constants must be the double-precision evaluation of their
// formulas; these are the exact doubles, compared bit for bit.
TEST(AtmosphereConstants, DerivedValuesAreTheExactDoubles)
{
    EXPECT_EQ(kGasConstantAir, 287.05307204706463);
    EXPECT_EQ(kGammaR, 401.87430086589046);
    EXPECT_EQ(kGasConstantVapour, 461.51335472991354);
    EXPECT_EQ(kMolarMassRatio, 0.6219821574070237);
    EXPECT_EQ(kLatentOverRv, 5412.298418670438);
    EXPECT_EQ(kLatentSlopeOverRv, 5.167521103253183);
    EXPECT_EQ(kKelvinAtZeroFahrenheit, 255.37222222222223);
    EXPECT_EQ(kLnStandardPressure, 11.52608845);
}
