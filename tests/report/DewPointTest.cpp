#include "report/DewPoint.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include <cmath>

TEST(DewPointCelsius, FollowsTheClausiusClapeyronEstimate)
{
    struct Case {
        double temperatureK;
        double humidity;
        double dewPointC;  // 1 / (1/T - ln(RH/100)/5405) - 273.15, evaluated independently
    };
    const Case cases[] = {
        {289.15, 50.0, 5.661359744028971},  {293.15, 50.0, 9.378592596011458},
        {273.15, 80.0, -3.045937330939921}, {303.15, 20.0, 4.900780306310821},
        {253.15, 90.0, -21.243083246267247}, {289.15, 1.0, -41.15474432561828},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.temperatureK << " K, " << k.humidity << " %");
        EXPECT_NEAR(DewPointCelsius(k.temperatureK, k.humidity), k.dewPointC, 1e-9);
    }
}

TEST(DewPointCelsius, DefaultCasePrintsFivePointSeven)
{
    EXPECT_EQ(fmt::sprintf("%5.1f", DewPointCelsius(289.15, 50.0)), "  5.7");
}

// Saturated air: the dew point is the air temperature, up to the rounding of
// the two reciprocals.
TEST(DewPointCelsius, SaturatedAirIsAtItsDewPoint)
{
    for (const double temperatureK : {233.15, 273.15, 289.15, 313.15, 330.0}) {
        SCOPED_TRACE(temperatureK);
        EXPECT_NEAR(DewPointCelsius(temperatureK, 100.0), temperatureK - 273.15, 1e-12);
    }
}

// Perfectly dry air: ln 0 is -infinity, so the dew point is absolute zero.
TEST(DewPointCelsius, DryAirGivesAbsoluteZero)
{
    const double dewPoint = DewPointCelsius(289.15, 0.0);
    EXPECT_EQ(dewPoint, -273.15);
    EXPECT_EQ(fmt::sprintf("%5.1f", dewPoint), "-273.1");
}
