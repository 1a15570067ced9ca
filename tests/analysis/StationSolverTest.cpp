#include "analysis/StationSolver.h"
#include "numerics/Constants.h"

#include "propeller/PropellerCase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double kDegree = kPi / 180.0;

AnalysedPropeller DefaultPropeller()
{
    return AnalysedDesign(CPropellerCase());
}
}  // namespace

// The solved inflow must satisfy both theories at once: the blade element's
// thrust and torque per unit span equal those of momentum theory for the
// annulus, 4 pi r rho F Va (Va - V) and 4 pi r^2 rho F Va (omega r - Vt).
// Catches any slip in the one-equation form (a sign, a factor of F or of 2).
TEST(SolveStation, BladeElementAndMomentumAgreeAtTheSolution)
{
    struct Point {
        double airspeed;
        double engineSpeed;
    };
    const Point points[] = {{50.0, 400.0}, {0.0, 400.0}, {5.0, 400.0}, {25.0, 400.0},
                            {70.0, 400.0}, {50.0, 600.0}, {50.0, 300.0}, {30.0, 150.0}};
    const AnalysedPropeller p = DefaultPropeller();
    int compared = 0;
    for (const Point& k : points) {
        const double omega = kTwoPi * k.engineSpeed;
        for (const BladeSection& section : p.sections) {
            SCOPED_TRACE(testing::Message() << k.airspeed << " m/s, " << k.engineSpeed
                                            << " rev/s, r = " << section.radius);
            const StationFlow flow = SolveStation(p, section, k.airspeed, omega);
            const StationPerformance& s = flow.performance;
            ASSERT_TRUE(s.converged);
            if (s.atTip)
                continue;
            const double Va = flow.axialVelocity;
            // Momentum theory holds down to an axial induction of -0.4.
            if (k.airspeed > 0.0 && Va < 0.6 * k.airspeed)
                continue;
            const double r = section.radius;
            const double annulus = 4.0 * kPi * r * p.density * s.tipLossFactor;
            const double momentumThrust = annulus * std::fabs(Va) * (Va - k.airspeed);
            const double momentumTorque =
                annulus * r * std::fabs(Va) * (omega * r - flow.tangentialVelocity);
            const double scale = std::fabs(s.thrustPerSpan) + std::fabs(s.torquePerSpan / r) + 1e-3;
            EXPECT_NEAR(s.thrustPerSpan, momentumThrust, 1e-6 * scale);
            EXPECT_NEAR(s.torquePerSpan, momentumTorque, 1e-6 * scale * r);
            EXPECT_NEAR(std::atan2(Va, flow.tangentialVelocity), s.inflowAngle, 1e-12);
            EXPECT_NEAR(s.angleOfAttack, section.bladeAngle - s.inflowAngle, 1e-15);
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
}

// Where Prandtl's factor is zero the blade carries no load; the section is
// reported at the inflow that leaves it without lift.
TEST(SolveStation, TipCarriesNoLoadAndSitsAtZeroLift)
{
    const AnalysedPropeller p = DefaultPropeller();
    const BladeSection& tip = p.sections.back();
    ASSERT_EQ(tip.radius, 0.085);
    for (double airspeed : {0.0, 50.0}) {
        SCOPED_TRACE(airspeed);
        const StationPerformance s = SolveStation(p, tip, airspeed, kTwoPi * 400.0).performance;
        EXPECT_TRUE(s.atTip);
        EXPECT_TRUE(s.converged);
        EXPECT_EQ(s.thrustPerSpan, 0.0);
        EXPECT_EQ(s.torquePerSpan, 0.0);
        EXPECT_EQ(s.liftCoefficient, 0.0);
        EXPECT_EQ(s.tipLossFactor, 0.0);
        EXPECT_EQ(s.angleOfAttack, p.section.zeroLiftAoa);
        EXPECT_EQ(s.inflowAngle, tip.bladeAngle - p.section.zeroLiftAoa);
    }
    // A rounding error short of the tip is the tip.
    BladeSection nearly = tip;
    nearly.radius = 0.08499999999999999;
    EXPECT_TRUE(SolveStation(p, nearly, 50.0, kTwoPi * 400.0).performance.atTip);
}

// At rest a blade set below zero lift pushes the air forward through the disc:
// the inflow angle is negative and so is the thrust; one set above pulls it
// backward. Both must be found, each in its own half of the bracket.
TEST(SolveStation, StaticBladeDrivesTheAirWhicheverWayItLifts)
{
    const AnalysedPropeller p = DefaultPropeller();
    const double alpha0 = p.section.zeroLiftAoa;
    for (double aboveZeroLift : {-8.0, -2.0, 2.0, 8.0, 40.0}) {
        SCOPED_TRACE(aboveZeroLift);
        const BladeSection section{0.05, 0.02, alpha0 + aboveZeroLift * kDegree};
        const StationFlow flow = SolveStation(p, section, 0.0, kTwoPi * 400.0);
        const StationPerformance& s = flow.performance;
        ASSERT_TRUE(s.converged);
        EXPECT_EQ(s.inflowAngle < 0.0, aboveZeroLift < 0.0);
        EXPECT_EQ(s.thrustPerSpan < 0.0, aboveZeroLift < 0.0);
        EXPECT_EQ(flow.axialVelocity < 0.0, aboveZeroLift < 0.0);
        EXPECT_GT(s.torquePerSpan, 0.0) << "a driven blade always absorbs power";
    }
}
