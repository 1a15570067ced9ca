#include "numerics/Constants.h"
#include "propeller/BladeStation.h"

#include "propeller/PropellerCase.h"
#include "tests/support/Digits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
}

TEST(CBladeStation, DefaultCaseStationsToTenDigits)
{
    struct Case {
        double radius;
        double helixDeg;
        double phiDeg;
        double efficiency;
    };
    const Case cases[] = {
        {0.010, 63.3133899, 64.41782335, 0.8820149486},
        {0.050, 21.69698397, 22.65711722, 0.8600421003},
    };
    const CPropellerCase c;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.radius);
        CBladeStation s;
        s.Compute(k.radius, c);
        EXPECT_EQ(s.m_radius, k.radius);
        EXPECT_TRUE(AgreesToDigits(s.m_helixAngle * kDegreesPerRadian, k.helixDeg, 9));
        EXPECT_TRUE(AgreesToDigits(s.m_phi * kDegreesPerRadian, k.phiDeg, 10));
        EXPECT_TRUE(AgreesToDigits(s.m_elementEfficiency, k.efficiency, 10));
    }

    CBladeStation inner;
    inner.Compute(0.010, c);
    const double U = 0.010 * c.m_angularSpeed;
    EXPECT_TRUE(AgreesToDigits(U, 25.13274123, 10));
    EXPECT_TRUE(AgreesToDigits(inner.m_mach * c.m_speedOfSound, 55.96118907, 10));
}

TEST(CBladeStation, TipHasNoTipLossFactorLeft)
{
    const CPropellerCase c;
    CBladeStation tip;
    tip.Compute(0.085, c);
    EXPECT_EQ(tip.m_phi, tip.m_helixAngle) << "F = 0 at the tip, so no induced inflow";
    EXPECT_TRUE(AgreesToDigits(tip.m_phi * kDegreesPerRadian, 13.17303327, 10));
    EXPECT_EQ(tip.m_elementEfficiency, 0.0);
}

TEST(CBladeStation, CompressibilityOnBothSidesOfMachOne)
{
    CPropellerCase c;
    c.m_airspeed = 200.0;
    c.m_engineSpeed = 500.0;
    c.m_diameter = 0.5;
    c.Compute();
    CBladeStation s;
    s.Compute(0.25, c);  // tip speed ~785 m/s: supersonic
    ASSERT_GT(s.m_mach, 1.0);
    EXPECT_EQ(s.m_compressibility, std::sqrt(s.m_mach * s.m_mach - 1.0));
    s.Compute(0.02, c);
    ASSERT_LT(s.m_mach, 1.0);
    EXPECT_EQ(s.m_compressibility, std::sqrt(1.0 - s.m_mach * s.m_mach));
}

TEST(CBladeStation, BladeAngleBeyondNinetyDegreesWrapsAndPitchTurnsNegative)
{
    CPropellerCase c;
    c.m_airspeed = 200.0;
    c.m_engineSpeed = 50.0;
    c.m_diameter = 0.5;
    c.m_effectiveAoa = 25.0;
    c.m_zeroLiftAoa = 5.0;
    c.m_anglesInDegrees = true;
    c.Compute();
    CBladeStation s;
    s.Compute(0.010, c);
    const double theta0 = c.m_effectiveAoa * s.m_compressibility + c.m_zeroLiftAoa + s.m_phi;
    ASSERT_GT(theta0 * kDegreesPerRadian, 90.0);
    EXPECT_LT(s.m_pitch, 0.0);
    EXPECT_NEAR(s.m_bladeAngle, theta0 - 3.141592653589793, 1e-12);
}
