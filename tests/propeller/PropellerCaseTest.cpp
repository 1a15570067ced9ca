#include "numerics/Constants.h"
#include "propeller/PropellerCase.h"

#include "tests/support/Digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {
constexpr double kDegree = 0.017453292519943295;

// Every derived field, for bitwise comparison of two computations.
std::vector<double> DerivedFields(const CPropellerCase& c)
{
    return {c.m_thrustLoading, c.m_advancePerRev, c.m_speedRatio, c.m_tipLossExponent,
            c.m_effectiveDiameterRatio, c.m_aoaFromRefLine, c.m_idealEfficiency, c.m_dragAngle,
            c.m_density, c.m_speedOfSound, c.m_dynamicPressure, c.m_inverseKinematicViscosity,
            c.m_pressure, c.m_effectiveDiameter, c.m_angularSpeed, c.m_effectiveAoa,
            c.m_zeroLiftAoa, static_cast<double>(c.m_numStations),
            c.m_atmResults.densityAltitudeKm};
}
}  // namespace

TEST(CPropellerCase, DefaultsAreTheF2CExampleInRadians)
{
    const CPropellerCase c;
    EXPECT_FALSE(c.m_anglesInDegrees);
    EXPECT_EQ(c.m_diameter, 0.17);
    EXPECT_EQ(c.m_dragArea, 0.003);
    EXPECT_EQ(c.m_airspeed, 50.0);
    EXPECT_EQ(c.m_engineSpeed, 400.0);
    EXPECT_EQ(c.m_effectiveAoa, 7.0 * kDegree);
    EXPECT_EQ(c.m_zeroLiftAoa, -5.0 * kDegree);
    EXPECT_EQ(c.m_relativeHumidity, 50.0);
    EXPECT_EQ(c.m_dragLiftRatio, 0.03);
    EXPECT_EQ(c.m_temperature, 16.0);
    EXPECT_EQ(c.m_chordReynolds, 200000.0);
    EXPECT_EQ(c.m_stationSpacing, 0.005);
    EXPECT_EQ(c.m_pressureAltitude, 1.0);
    EXPECT_EQ(c.m_numBlades, 2u);
}

TEST(CPropellerCase, DefaultCaseCharacteristicsToTenDigits)
{
    const CPropellerCase c;
    EXPECT_EQ(c.m_advancePerRev, 0.125);
    EXPECT_TRUE(AgreesToDigits(c.m_speedRatio, 0.2340513869, 10));
    EXPECT_TRUE(AgreesToDigits(kPi * c.m_speedRatio, 0.7352941176, 10));
    EXPECT_TRUE(AgreesToDigits(c.m_tipLossExponent, 8.776062967, 10));
    EXPECT_TRUE(AgreesToDigits(c.m_effectiveDiameterRatio, 0.8420368716, 10));
    EXPECT_TRUE(AgreesToDigits(c.m_effectiveDiameter, 0.1431462682, 10));
    EXPECT_TRUE(AgreesToDigits(c.m_angularSpeed, 2513.274123, 10));
    EXPECT_TRUE(AgreesToDigits(c.m_thrustLoading, 0.1864109039, 10));
    EXPECT_TRUE(AgreesToDigits(2.0 / (std::sqrt(c.m_thrustLoading + 1.0) + 1.0), 0.9572928174, 10));
    EXPECT_TRUE(AgreesToDigits(c.m_idealEfficiency, 0.9524050722, 10));
    EXPECT_TRUE(AgreesToDigits(c.m_aoaFromRefLine, 0.03490658504, 10));
    EXPECT_TRUE(AgreesToDigits(c.m_dragAngle, 0.02999100486, 10));
    EXPECT_TRUE(AgreesToDigits((1.0 / c.m_idealEfficiency - 1.0) * c.m_advancePerRev, 0.00625, 3));
    EXPECT_EQ(c.m_numStations, 16u);

    // With the atmosphere at 1 km, 16 C, 50 percent.
    EXPECT_TRUE(AgreesToDigits(c.m_density, 1.08289, 6));
    EXPECT_TRUE(AgreesToDigits(c.m_speedOfSound, 340.884, 6));
    EXPECT_TRUE(AgreesToDigits(1.0 / c.m_inverseKinematicViscosity, 1.65686e-5, 6));
    EXPECT_TRUE(AgreesToDigits(c.m_pressure, 89881.4, 6));
    EXPECT_TRUE(AgreesToDigits(c.m_dynamicPressure, 1353.61, 6));
    EXPECT_TRUE(AgreesToDigits(c.m_dynamicPressure * c.m_airspeed * c.m_dragArea, 203.04, 5));
    EXPECT_EQ(c.m_density, c.m_atmResults.densityKgM3);
    EXPECT_EQ(c.m_pressure, c.m_atmResults.pressurePa);
}

TEST(CPropellerCase, TipLossConstantIsTheTenDigitLiteral)
{
    // 1 - 1.386294361 / f, not the full-precision 2 ln 2: the two give
    // different doubles for the default case.
    const CPropellerCase c;
    EXPECT_EQ(c.m_effectiveDiameterRatio, 1.0 - 1.386294361 / c.m_tipLossExponent);
    EXPECT_NE(c.m_effectiveDiameterRatio, 1.0 - 2.0 * std::log(2.0) / c.m_tipLossExponent);
}

TEST(CPropellerCase, RepeatedComputeGivesIdenticalBitsAndNeverConvertsTwice)
{
    CPropellerCase c;
    const std::vector<double> first = DerivedFields(c);
    c.Compute();
    c.Compute();
    EXPECT_EQ(DerivedFields(c), first);
}

TEST(CPropellerCase, AngleFlagSelectsDegreesOrRadians)
{
    CPropellerCase reference;
    CPropellerCase degrees;
    degrees.m_effectiveAoa = 7.0;
    degrees.m_zeroLiftAoa = -5.0;
    degrees.m_anglesInDegrees = true;
    degrees.Compute();
    EXPECT_FALSE(degrees.m_anglesInDegrees);
    EXPECT_EQ(degrees.m_effectiveAoa, reference.m_effectiveAoa);
    EXPECT_EQ(degrees.m_zeroLiftAoa, reference.m_zeroLiftAoa);

    CPropellerCase radians;
    radians.m_effectiveAoa = 0.1;
    radians.m_zeroLiftAoa = -0.05;
    radians.m_anglesInDegrees = false;
    radians.Compute();
    EXPECT_EQ(radians.m_effectiveAoa, 0.1);
    EXPECT_EQ(radians.m_zeroLiftAoa, -0.05);
    EXPECT_EQ(radians.m_aoaFromRefLine, 0.1 + -0.05);
}

TEST(CPropellerCase, StationCountRoundsTheHalfDiameterQuotientUp)
{
    struct Case {
        double diameterMm;
        double spacingMm;
        std::uint32_t stations;
    };
    const Case cases[] = {
        {170, 5, 16}, {170, 3, 28}, {170, 25, 4}, {170, 1, 80},
        {50, 25, 1},  // the exact quotient 1.0 is not raised
        {210, 1, 100}, {212, 1, 101}, {500, 1, 245},
        {100, 5, 9},  {70, 5, 7},
    };
    CPropellerCase c;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.diameterMm << " mm at " << k.spacingMm << " mm");
        c.m_diameter = k.diameterMm * 0.001;
        c.m_stationSpacing = k.spacingMm * 0.001;
        c.Compute();
        EXPECT_EQ(c.m_numStations, k.stations);
    }
}

TEST(CPropellerCase, SingleBladeAtHighAdvanceGivesNegativeEffectiveDiameter)
{
    CPropellerCase c;
    c.m_numBlades = 1;
    c.m_airspeed = 200.0;
    c.m_engineSpeed = 50.0;
    c.m_diameter = 0.5;
    c.Compute();
    EXPECT_LT(c.m_tipLossExponent, 1.386294361);
    EXPECT_LT(c.m_effectiveDiameterRatio, 0.0);
    EXPECT_LT(c.m_effectiveDiameter, 0.0);
    EXPECT_TRUE(std::isfinite(c.m_idealEfficiency));
}

TEST(CPropellerCase, CopiesAreIndependent)
{
    CPropellerCase original;
    CPropellerCase copy = original;
    copy.m_pressureAltitude = 4.0;
    copy.Compute();
    original.Compute();
    EXPECT_TRUE(AgreesToDigits(original.m_pressure, 89881.4, 6));
    EXPECT_LT(copy.m_pressure, 70000.0);
}
