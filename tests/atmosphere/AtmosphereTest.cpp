#include "atmosphere/Atmosphere.h"

#include "atmosphere/SaturationVaporPressure.h"
#include "tests/support/Digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

AtmosphereResults Results(CAtmosphere& atmosphere)
{
    AtmosphereResults r;
    atmosphere.GetResults(r);
    return r;
}

// Drives the atmosphere in the order the propeller case does.
AtmosphereResults CaseAir(CAtmosphere& atmosphere, double altitudeKm, double celsius,
                          double humidity)
{
    atmosphere.SetPressureAltitude(altitudeKm);
    atmosphere.SetTemperature(celsius + 273.15);
    atmosphere.SetRelativeHumidity(humidity);
    atmosphere.ComputeEnglishUnits();
    return Results(atmosphere);
}

}  // namespace

TEST(CAtmosphere, FreshObjectIsDryStandardSeaLevel)
{
    CAtmosphere atmosphere;
    const AtmosphereResults r = Results(atmosphere);
    EXPECT_TRUE(AgreesToDigits(r.temperatureK, 288.15, 8));
    EXPECT_TRUE(AgreesToDigits(r.temperatureF, 59.0, 8));
    EXPECT_NEAR(r.pressurePa, 101325.0, 0.002);
    EXPECT_TRUE(AgreesToDigits(r.densityKgM3, 1.22500, 6));
    EXPECT_TRUE(AgreesToDigits(r.speedOfSound, 340.294, 6));
    EXPECT_TRUE(AgreesToDigits(r.kinematicViscosity, 1.46072e-5, 6));
    EXPECT_EQ(r.relativeHumidity, 0.0);
    EXPECT_NEAR(r.pressureAltitudeKm, 0.0, 1e-8);
    EXPECT_NEAR(r.densityAltitudeKm, 0.0, 1e-8);
}

TEST(CAtmosphere, DefaultCaseAirAtOneKilometre)
{
    CAtmosphere atmosphere;
    const AtmosphereResults r = CaseAir(atmosphere, 1.0, 16.0, 50.0);
    EXPECT_TRUE(AgreesToDigits(r.pressurePa, 89881.4, 6));
    EXPECT_TRUE(AgreesToDigits(r.densityKgM3, 1.08289, 6));
    EXPECT_TRUE(AgreesToDigits(r.speedOfSound, 340.884, 6));
    EXPECT_TRUE(AgreesToDigits(r.kinematicViscosity, 1.65686e-5, 6));
    EXPECT_TRUE(AgreesToDigits(r.temperatureF, 60.8, 6));
    EXPECT_TRUE(AgreesToDigits(r.pressureAltitudeKm, 1.00000, 6));
    EXPECT_TRUE(AgreesToDigits(r.pressureAltitudeFt, 3280.84, 6));
    EXPECT_TRUE(AgreesToDigits(atmosphere.SaturationPressure(), 1819.22, 6));
    EXPECT_TRUE(AgreesToDigits(atmosphere.VaporPressure(), 909.609, 6));
    EXPECT_TRUE(AgreesToDigits(atmosphere.MoistAirDensity(), 1.07875, 6));
    EXPECT_TRUE(AgreesToDigits(r.densityAltitudeKm, 1.30557, 6));
    EXPECT_TRUE(AgreesToDigits(r.densityAltitudeFt, 4283.36, 6));
    EXPECT_EQ(r.relativeHumidity, 50.0);
}

TEST(CAtmosphere, ExtremesOfTheInputRanges)
{
    CAtmosphere atmosphere;
    AtmosphereResults r = CaseAir(atmosphere, -2.0, -45.0, 0.0);
    EXPECT_TRUE(AgreesToDigits(r.pressurePa, 127755.0, 6));
    EXPECT_TRUE(AgreesToDigits(r.densityKgM3, 1.95073, 6));
    EXPECT_TRUE(AgreesToDigits(r.densityAltitudeKm, -5.12442, 6))
        << "the inversion extrapolates below row 0";

    r = CaseAir(atmosphere, 5.0, 40.0, 100.0);
    EXPECT_TRUE(AgreesToDigits(r.pressurePa, 54051.6, 6));
    EXPECT_TRUE(AgreesToDigits(r.densityKgM3, 0.601304, 6));
    EXPECT_TRUE(AgreesToDigits(atmosphere.MoistAirDensity(), 0.570386, 6));
    EXPECT_TRUE(AgreesToDigits(r.densityAltitudeKm, 7.29675, 6));
}

TEST(CAtmosphere, HumidityIsClampedToZeroToHundred)
{
    CAtmosphere atmosphere;
    AtmosphereResults r = CaseAir(atmosphere, 0.0, 15.0, 150.0);
    EXPECT_EQ(r.relativeHumidity, 100.0);
    EXPECT_TRUE(AgreesToDigits(atmosphere.VaporPressure(), 1706.44, 6));
    EXPECT_TRUE(AgreesToDigits(atmosphere.MoistAirDensity(), 1.21720, 6));
    EXPECT_TRUE(AgreesToDigits(r.densityAltitudeKm, 0.0665179, 6));

    for (double unusable : {-5.0, std::nan("")}) {
        SCOPED_TRACE(unusable);
        r = CaseAir(atmosphere, 0.0, 15.0, unusable);
        EXPECT_EQ(r.relativeHumidity, 0.0);
        EXPECT_EQ(atmosphere.VaporPressure(), 0.0);
        EXPECT_EQ(r.densityAltitudeKm, atmosphere.DensityAltitude(r.densityKgM3))
            << "dry air: the density altitude is that of the dry density";
    }
}

TEST(CAtmosphere, SettersKeepOrReplaceWhatTheirOrderPromises)
{
    CAtmosphere atmosphere;
    atmosphere.SetPressureAltitude(1.0);
    const double standardTemperature = atmosphere.Temperature();
    const double pressure = atmosphere.Pressure();

    atmosphere.SetRelativeHumidity(50.0);
    atmosphere.SetTemperature(300.0);
    EXPECT_EQ(atmosphere.RelativeHumidity(), 50.0) << "SetTemperature keeps the humidity";
    EXPECT_EQ(atmosphere.Pressure(), pressure) << "SetTemperature keeps the pressure";

    const double density = atmosphere.Density();
    atmosphere.SetRelativeHumidity(80.0);
    EXPECT_EQ(atmosphere.Density(), density) << "humidity leaves the dry density alone";
    EXPECT_EQ(atmosphere.Temperature(), 300.0);

    atmosphere.SetPressureAltitude(1.0);
    EXPECT_EQ(atmosphere.RelativeHumidity(), 0.0);
    EXPECT_EQ(atmosphere.Temperature(), standardTemperature);
}

TEST(CAtmosphere, GetResultsIsRepeatable)
{
    CAtmosphere atmosphere;
    const AtmosphereResults first = CaseAir(atmosphere, 1.0, 16.0, 50.0);
    const AtmosphereResults second = Results(atmosphere);
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
}

TEST(SaturationVaporPressure, IsExactlyTheReferencePressureAtTheReferenceTemperature)
{
    EXPECT_EQ(SaturationVaporPressure(273.11), 611.0);
    EXPECT_GT(SaturationVaporPressure(300.0), SaturationVaporPressure(290.0));
}

TEST(CAtmosphere, OnePassCaseAirGivesTheBitsOfTheFiveCalls)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[][3] = {
        {1.0, 289.15, 50.0},    {0.0, 288.15, 0.0},   {-2.0, 228.15, 100.0}, {5.0, 313.15, 150.0},
        {3.3, 250.0, -5.0},     {1.0, 289.15, nan},   {750.0, 300.0, 50.0},  {-20.0, 400.0, 1e-300},
        {nan, 289.15, 50.0},    {1.0, nan, 50.0},     {1.0, 0.0, 50.0},      {1.0, -0.0, 50.0},
        {inf, 289.15, 50.0},    {1.0, inf, 50.0},     {1.0, 289.15, inf},    {1.0, 289.15, -inf},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k[0] << " km, " << k[1] << " K, " << k[2] << " %");
        CAtmosphere fiveCalls;
        AtmosphereResults expected;
        fiveCalls.SetPressureAltitude(k[0]);
        fiveCalls.SetTemperature(k[1]);
        fiveCalls.SetRelativeHumidity(k[2]);
        fiveCalls.ComputeEnglishUnits();
        fiveCalls.GetResults(expected);

        CAtmosphere onePass;
        AtmosphereResults actual;
        onePass.ComputeCaseAir(k[0], k[1], k[2], actual);
        EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0);
        const double derived[][2] = {
            {onePass.VaporPressure(), fiveCalls.VaporPressure()},
            {onePass.SaturationPressure(), fiveCalls.SaturationPressure()},
            {onePass.MoistAirDensity(), fiveCalls.MoistAirDensity()},
            {onePass.DynamicViscosity(), fiveCalls.DynamicViscosity()},
        };
        for (const auto& pair : derived)
            EXPECT_EQ(std::memcmp(&pair[0], &pair[1], sizeof(double)), 0);
    }
}
