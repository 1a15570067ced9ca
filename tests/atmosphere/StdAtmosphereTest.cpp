#include "atmosphere/StdAtmosphere.h"

#include "atmosphere/AtmosphereConstants.h"
#include "atmosphere/StandardAtmosphereTable.h"
#include "tests/support/Digits.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(StandardAtmosphereTable, IsothermalIntervalsAreExactlyTheEqualTOverMPairs)
{
    const std::size_t isothermal[] = {3, 4, 12, 13, 20, 21, 22};
    for (std::size_t k = 0; k + 1 < kStandardAtmosphereRows; ++k) {
        const bool expected = std::find(std::begin(isothermal), std::end(isothermal), k) !=
                              std::end(isothermal);
        EXPECT_EQ(IsIsothermalInterval(k), expected) << "interval " << k;
    }
    EXPECT_FALSE(IsIsothermalInterval(38)) << "there is no interval above the last row";
}

TEST(CStdAtmosphere, StartsAtSeaLevel)
{
    const CStdAtmosphere atmosphere;
    EXPECT_EQ(atmosphere.Altitude(), 0.0);
    EXPECT_TRUE(AgreesToDigits(atmosphere.StandardTemperature(), 288.15, 8));
    EXPECT_NEAR(atmosphere.StandardPressure(), 101325.0, 0.002);
}

TEST(CStdAtmosphere, SetAltitudeAtLayerBoundariesAndInIsothermalLayers)
{
    struct Case {
        double altitude;
        std::int32_t interval;
        double temperature;
        double pressure;
        int pressureDigits;
    };
    const Case cases[] = {
        {11.019, 2, 216.65, 22632.0, 6},   // top of interval 2, fraction 1
        {11.5, 3, 216.65, 20985.65, 7},    // isothermal: linear in altitude
        {16.0, 3, 216.65, 10352.8, 6},
    };
    CStdAtmosphere atmosphere;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altitude);
        atmosphere.SetAltitude(c.altitude);
        EXPECT_EQ(atmosphere.Table().Interval(c.altitude), c.interval);
        EXPECT_EQ(atmosphere.Altitude(), c.altitude);
        EXPECT_TRUE(AgreesToDigits(atmosphere.StandardTemperature(), c.temperature, 7));
        EXPECT_TRUE(AgreesToDigits(atmosphere.StandardPressure(), c.pressure, c.pressureDigits));
        EXPECT_DOUBLE_EQ(atmosphere.StandardDensity(),
                         atmosphere.StandardPressure() /
                             (atmosphere.StandardTemperature() * kGasConstantAir));
    }
}

TEST(CStdAtmosphere, ExtrapolatesBeyondTheTable)
{
    CStdAtmosphere atmosphere;
    atmosphere.SetAltitude(750.0);
    EXPECT_TRUE(AgreesToDigits(atmosphere.StandardTemperature() / 28.9644, 95.1336435, 9));
    EXPECT_TRUE(AgreesToDigits(atmosphere.StandardTemperature(), 2755.49, 6));
    EXPECT_LT(atmosphere.StandardPressure(), std::exp(-15.94263088));

    atmosphere.SetAltitude(-2.0);  // along interval 0, in ln(T/M)
    EXPECT_GT(atmosphere.StandardTemperature(), 288.15);
    EXPECT_GT(atmosphere.StandardPressure(), 101325.0);
}

TEST(CStdAtmosphere, InversionsRecoverTheAltitudeWithinTheWorkingRange)
{
    CStdAtmosphere atmosphere;
    for (double h = -10.0; h <= 10.0; h += 0.25) {
        SCOPED_TRACE(h);
        atmosphere.SetAltitude(h);
        const double p = atmosphere.StandardPressure();
        const double rho = atmosphere.StandardDensity();
        EXPECT_NEAR(atmosphere.PressureAltitude(p), h, 1e-6);
        EXPECT_NEAR(atmosphere.DensityAltitude(rho), h, 1e-6);
    }
}

TEST(CStdAtmosphere, InversionLeavesTheStateAtItsLastProbe)
{
    // Exactly eight evaluations: the last one is at h + 1 of the fourth step.
    CStdAtmosphere atmosphere;
    const double h = atmosphere.PressureAltitude(89881.41552);
    EXPECT_NEAR(atmosphere.Altitude(), h + 1.0, 1e-3);
}
