#include "analysis/OperatingPoint.h"
#include "numerics/Constants.h"

#include "propeller/PropellerCase.h"
#include "tests/support/ExpectThrowMessage.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

CPropellerCase CaseWith(double diameter, double spacing)
{
    CPropellerCase c;
    c.m_diameter = diameter;
    c.m_stationSpacing = spacing;
    c.Compute();
    return c;
}

// The best a disc of the tip's full area can do for this thrust: uniform
// induced flow, no swirl, no profile drag.
double MomentumIdealEfficiency(const AnalysedPropeller& p, const PerformancePoint& point)
{
    const double R = p.diameter * 0.5;
    const double V = point.airspeed;
    const double loading = point.thrust / (0.5 * p.density * V * V * kPi * R * R);
    return 2.0 / (1.0 + std::sqrt(1.0 + loading));
}
}  // namespace

// No blade beats momentum theory: for every thrusting point, whatever the
// blade count, angle, drag or speed, the efficiency stays at or below the
// ideal efficiency of an actuator disc of the full diameter.
TEST(Analyze, EfficiencyNeverExceedsTheMomentumIdeal)
{
    struct Design {
        unsigned blades;
        double effectiveAoaDegrees;
        double dragLiftRatio;
        double dragAreaM2;
    };
    const Design designs[] = {{2, 7.0, 0.03, 0.003},  {2, 7.0, 0.0, 0.003},  {1, 4.0, 0.0, 0.001},
                              {3, 2.0, 0.0, 0.0005}, {6, 10.0, 0.0, 0.01},   {12, 7.0, 0.01, 0.05},
                              {2, 1.0, 0.0, 0.0001}, {25, 3.0, 0.0, 0.2}};
    const double speedFactors[] = {0.2, 0.6, 1.0, 1.3, 1.5};
    const double engineFactors[] = {0.5, 1.0, 1.5};
    int thrusting = 0;
    for (const Design& d : designs) {
        CPropellerCase c;
        c.m_numBlades = d.blades;
        c.m_anglesInDegrees = true;
        c.m_effectiveAoa = d.effectiveAoaDegrees;
        c.m_zeroLiftAoa = -5.0;
        c.m_dragLiftRatio = d.dragLiftRatio;
        c.m_dragArea = d.dragAreaM2;
        c.Compute();
        const AnalysedPropeller p = AnalysedDesign(c);
        for (double sf : speedFactors) {
            for (double nf : engineFactors) {
                SCOPED_TRACE(testing::Message() << d.blades << " blades, " << d.effectiveAoaDegrees
                                                << " deg, drag/lift " << d.dragLiftRatio << ", V x"
                                                << sf << ", n x" << nf);
                const PerformancePoint point = Analyze(p, 50.0 * sf, 400.0 * nf);
                ASSERT_TRUE(point.AllConverged());
                if (!(point.thrust > 0.0 && point.power > 0.0))
                    continue;
                ++thrusting;
                ASSERT_TRUE(point.efficiency.has_value());
                EXPECT_LE(*point.efficiency, MomentumIdealEfficiency(p, point));
                EXPECT_GT(*point.efficiency, 0.0);
            }
        }
    }
    EXPECT_GT(thrusting, 60);
}

// A blade set at zero lift to the undisturbed helix leaves the air alone:
// the solution is the helix angle itself, with no lift, thrust or torque.
TEST(Analyze, NoThrustWhereEverySectionIsAtZeroLift)
{
    struct Point {
        double airspeed;
        double engineSpeed;
    };
    const Point points[] = {{50.0, 400.0}, {0.0, 400.0}, {200.0, 50.0}, {2.0, 500.0}};
    for (const Point& k : points) {
        SCOPED_TRACE(testing::Message() << k.airspeed << " m/s, " << k.engineSpeed << " rev/s");
        AnalysedPropeller p = AnalysedDesign(CPropellerCase());
        const double omega = kTwoPi * k.engineSpeed;
        for (BladeSection& s : p.sections)
            s.bladeAngle = std::atan(k.airspeed / (omega * s.radius)) + p.section.zeroLiftAoa;
        const PerformancePoint point = Analyze(p, k.airspeed, k.engineSpeed);
        ASSERT_TRUE(point.AllConverged());
        EXPECT_NEAR(point.thrust, 0.0, 1e-9);
        EXPECT_NEAR(point.torque, 0.0, 1e-11);
        for (std::size_t i = 0; i < p.sections.size(); ++i) {
            SCOPED_TRACE(i);
            const StationPerformance& s = point.stations[i];
            EXPECT_NEAR(s.liftCoefficient, 0.0, 1e-9);
            EXPECT_NEAR(s.inflowAngle, std::atan(k.airspeed / (omega * s.radius)), 1e-9);
        }
    }
}

TEST(Analyze, StaticThrustOfTheDefaultCaseIsFiniteAndPositive)
{
    const AnalysedPropeller p = AnalysedDesign(CPropellerCase());
    const PerformancePoint still = Analyze(p, 0.0, 400.0);
    const PerformancePoint design = Analyze(p, 50.0, 400.0);
    ASSERT_TRUE(still.AllConverged());
    EXPECT_TRUE(std::isfinite(still.thrust));
    EXPECT_GT(still.thrust, 0.0);
    EXPECT_GT(still.power, 0.0);
    EXPECT_EQ(still.efficiency, 0.0);
    EXPECT_EQ(still.advanceRatio, 0.0);
    // A fixed blade pulls hardest at rest, and its inner sections stall there.
    EXPECT_GT(still.thrust, design.thrust);
    EXPECT_EQ(still.stations[0].liftCoefficient, kDefaultMaxLiftCoefficient);
    // The design's advance ratio is pi times its speed ratio, 50/68.
    EXPECT_NEAR(design.advanceRatio, 50.0 / 68.0, 1e-15);
}

// 70 mm at 5 mm spacing gives two stations at the 35 mm tip, and 100 mm at
// 5 mm a last station a rounding error short of the tip: neither may count
// twice or differently from a single station exactly at the tip.
TEST(Analyze, ARepeatedOrNearlyTipStationChangesNothing)
{
    struct Case {
        double diameter;
        double airspeed;
    };
    for (const Case& k : {Case{0.07, 50.0}, Case{0.07, 0.0}, Case{0.10, 50.0}, Case{0.10, 0.0}}) {
        SCOPED_TRACE(testing::Message() << k.diameter << " m at " << k.airspeed << " m/s");
        const AnalysedPropeller swept = AnalysedDesign(CaseWith(k.diameter, 0.005));
        AnalysedPropeller single = swept;
        if (k.diameter == 0.07) {
            ASSERT_EQ(swept.sections.size(), 7u);
            ASSERT_EQ(swept.sections[5].radius, swept.sections[6].radius);
            single.sections.pop_back();
        } else {
            ASSERT_EQ(swept.sections.back().radius, 0.049999999999999996);
            single.sections.back().radius = 0.05;
        }
        const PerformancePoint a = Analyze(swept, k.airspeed, 400.0);
        const PerformancePoint b = Analyze(single, k.airspeed, 400.0);
        EXPECT_GT(a.thrust, 0.0);
        EXPECT_EQ(a.thrust, b.thrust);
        EXPECT_EQ(a.torque, b.torque);
        EXPECT_EQ(a.stations.size(), swept.sections.size()) << "one row per design station";
    }
}

// The design's blade itself, as 4000 sections between the hub cut-off and
// the tip.
AnalysedPropeller DenseBlade(const CPropellerCase& design)
{
    AnalysedPropeller dense = AnalysedDesign(design);
    dense.sections.clear();
    for (int i = 1; i <= 4000; ++i) {
        CBladeStation station;
        station.Compute(0.005 + 0.08 * (i / 4000.0), design);
        dense.sections.push_back({station.m_radius, station.m_chord, station.m_bladeAngle});
    }
    return dense;
}

// The stations sample one continuous blade, so as the spacing shrinks the
// thrust and power must approach that blade's own integral, here from 4000
// sections of the same design between the hub cut-off and the tip: each
// refinement closer than the last, within 0.7 % per millimetre of spacing,
// and 0.4 % at 1 mm.
TEST(Analyze, ThrustAndPowerConvergeAsTheSpacingShrinks)
{
    const CPropellerCase design;
    const AnalysedPropeller dense = DenseBlade(design);
    for (double airspeed : {50.0, 0.0, 60.0}) {
        SCOPED_TRACE(airspeed);
        const PerformancePoint blade = Analyze(dense, airspeed, 400.0);
        ASSERT_TRUE(blade.AllConverged());
        double lastThrustError = std::numeric_limits<double>::infinity();
        double lastPowerError = std::numeric_limits<double>::infinity();
        for (double spacingMm : {5.0, 2.0, 1.0}) {
            SCOPED_TRACE(spacingMm);
            const PerformancePoint point =
                Analyze(AnalysedDesign(CaseWith(0.17, spacingMm / 1000.0)), airspeed, 400.0);
            const double thrustError = std::fabs(point.thrust / blade.thrust - 1.0);
            const double powerError = std::fabs(point.power / blade.power - 1.0);
            const double band = spacingMm == 1.0 ? 0.004 : 0.007 * spacingMm;
            EXPECT_LT(thrustError, band);
            EXPECT_LT(powerError, band);
            EXPECT_LT(thrustError, lastThrustError);
            EXPECT_LT(powerError, lastPowerError);
            lastThrustError = thrustError;
            lastPowerError = powerError;
        }
    }
}

// The figures docs/analysis.md states for the default case at its design point
// (50 m/s, 400 rev/s): how far short of the 4000-section blade its thrust
// and power come, in percent, each to the digits stated there. A change of
// the integral that moves one fails here, and that page changes with it.
TEST(Analyze, DefaultCaseFallsShortByTheDocumentedFigures)
{
    const CPropellerCase design;
    const PerformancePoint blade = Analyze(DenseBlade(design), design.m_airspeed, design.m_engineSpeed);
    ASSERT_TRUE(blade.AllConverged());
    const struct {
        double spacingMm;
        double thrustShortPercent;
        double powerShortPercent;
        double halfLastDigit;
    } stated[] = {
        {5.0, 1.2, 1.5, 0.05},
        {1.0, 0.11, 0.14, 0.005},
    };
    for (const auto& s : stated) {
        SCOPED_TRACE(s.spacingMm);
        const PerformancePoint point = Analyze(AnalysedDesign(CaseWith(design.m_diameter, s.spacingMm / 1000.0)),
                                               design.m_airspeed, design.m_engineSpeed);
        EXPECT_NEAR(100.0 * (1.0 - point.thrust / blade.thrust), s.thrustShortPercent, s.halfLastDigit);
        EXPECT_NEAR(100.0 * (1.0 - point.power / blade.power), s.powerShortPercent, s.halfLastDigit);
    }
}

TEST(Analyze, RefusesOperatingPointsOutsideItsRanges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double airspeed;
        double engineSpeed;
        const char* message;
    };
    const Case cases[] = {
        {-1.5, 400.0,
         "An airspeed of -1.5 m/s cannot be analysed; it must be a finite number of 0 m/s or "
         "more."},
        {nan, 400.0,
         "An airspeed of nan m/s cannot be analysed; it must be a finite number of 0 m/s or more."},
        {inf, 400.0,
         "An airspeed of inf m/s cannot be analysed; it must be a finite number of 0 m/s or more."},
        {50.0, 0.0,
         "An engine speed of 0 Hz cannot be analysed; it must be a finite number above 0 Hz."},
        {50.0, -400.0,
         "An engine speed of -400 Hz cannot be analysed; it must be a finite number above 0 Hz."},
        {50.0, nan,
         "An engine speed of nan Hz cannot be analysed; it must be a finite number above 0 Hz."},
    };
    const AnalysedPropeller p = AnalysedDesign(CPropellerCase());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        EXPECT_THROW_MSG(Analyze(p, k.airspeed, k.engineSpeed), Refusal, k.message);
    }
}
