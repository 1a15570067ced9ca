#include "analysis/MakerCharts.h"

#include "numerics/Constants.h"
#include "propeller/PropellerCase.h"
#include "propeller/StationSweep.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The report's pitch at a radius, linear between the case's own stations.
double CasePitchAt(const CPropellerCase& c, double radius)
{
    StationTable stations;
    const std::size_t count = SweepStations(c, stations);
    for (std::size_t i = 1; i < count; ++i)
        if (radius <= stations[i].m_radius) {
            const CBladeStation& a = stations[i - 1];
            const CBladeStation& b = stations[i];
            const double t = (radius - a.m_radius) / (b.m_radius - a.m_radius);
            return a.m_pitch + (b.m_pitch - a.m_pitch) * t;
        }
    return stations[count - 1].m_pitch;
}

}  // namespace

// The pitch ratio is the figure in a propeller's name: the designed blade's
// own pitch at three quarters of its radius over its diameter.
TEST(MakerCharts, PitchRatioIsTheBladesPitchAtThreeQuartersOfTheRadius)
{
    for (const double diameterMm : {120.0, 170.0, 300.0}) {
        SCOPED_TRACE(diameterMm);
        CPropellerCase c;
        c.m_diameter = diameterMm * 0.001;
        c.Compute();
        const AnalysedPropeller p = AnalysedDesign(c);
        const double expected = CasePitchAt(c, 0.75 * c.m_diameter * 0.5) / c.m_diameter;
        EXPECT_NEAR(PitchRatio(p), expected, 0.01 * expected);
    }
}

// The advance-ratio chart runs from static thrust to past zero thrust at the
// engine speed asked for; its first point is the static chart's point at that
// engine speed.
TEST(MakerCharts, AdvanceRatioChartRunsFromRestPastZeroThrust)
{
    const AnalysedPropeller p = AnalysedDesign(CPropellerCase());
    const double end = AdvanceRatioChartEnd(p);
    EXPECT_GE(end, 1.5 * 50.0 / (400.0 * 0.17));
    const MakerCharts charts = MakeMakerCharts(p, 400.0, end);
    ASSERT_EQ(charts.advanceRatioSweep.size(), kAdvanceRatioChartPoints);
    ASSERT_EQ(charts.staticSweep.size(), kStaticChartPoints);
    const PerformancePoint& first = charts.advanceRatioSweep.front().performance;
    const PerformancePoint& last = charts.advanceRatioSweep.back().performance;
    EXPECT_EQ(first.airspeed, 0.0);
    EXPECT_NEAR(last.advanceRatio, end, 1e-12 * end);
    EXPECT_GT(first.thrustCoefficient, 0.0);
    EXPECT_LT(last.thrustCoefficient, 0.0);
    for (const SweepPoint& point : charts.advanceRatioSweep)
        EXPECT_EQ(point.performance.engineSpeed, 400.0);

    // 0.25 + 12 x 1.25 / 20 = 1: the static chart's 13th point is the design engine speed.
    const PerformancePoint& atDesignSpeed = charts.staticSweep[12].performance;
    EXPECT_NEAR(atDesignSpeed.engineSpeed, 400.0, 1e-9);
    EXPECT_NEAR(atDesignSpeed.thrust, first.thrust, 1e-9 * first.thrust);
    EXPECT_EQ(charts.staticSweep.front().performance.engineSpeed, 100.0);
    EXPECT_EQ(charts.staticSweep.back().performance.engineSpeed, 600.0);
    for (const SweepPoint& point : charts.staticSweep)
        EXPECT_EQ(point.performance.airspeed, 0.0);
}

// Measured coefficients become newtons and watts by the same definitions the
// analysis's coefficients use, so measured points and curves share a chart.
TEST(MakerCharts, MeasuredCoefficientsConvertAsTheAnalysisDefinesThem)
{
    const AnalysedPropeller p = AnalysedDesign(CPropellerCase());
    const MakerCharts charts = MakeMakerCharts(p, 400.0, 1.0);
    for (const SweepPoint& point : charts.staticSweep) {
        const PerformancePoint& s = point.performance;
        const double rpm = s.engineSpeed * 60.0;
        EXPECT_NEAR(StaticThrustFromCoefficient(s.thrustCoefficient, rpm, p.density, p.diameter),
                    s.thrust, 1e-9 * std::fabs(s.thrust));
        EXPECT_NEAR(StaticPowerFromCoefficient(s.powerCoefficient, rpm, p.density, p.diameter),
                    s.power, 1e-9 * std::fabs(s.power));
    }
}

TEST(MakerCharts, RefusesAnAdvanceRatioRangeThatIsNotAPositiveNumber)
{
    const AnalysedPropeller p = AnalysedDesign(CPropellerCase());
    for (const double end : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(end);
        EXPECT_THROW(MakeMakerCharts(p, 400.0, end), Refusal);
    }
    EXPECT_THROW(MakeMakerCharts(p, 0.0, 1.0), Refusal);
}

// The charts' warnings are the worst of their points': what one point says
// of the polars' drag below their Reynolds numbers, or of figures that
// overflowed, the charts say too.
TEST(MakerCharts, WarningsKeepEveryPointsFindings)
{
    MakerCharts charts;
    SweepPoint laminar;
    laminar.performance.warnings.reynoldsBelow = 3;
    laminar.performance.warnings.belowWithLaminarDrag = true;
    SweepPoint overflowed;
    overflowed.performance.warnings.reynoldsBelow = 16;
    overflowed.performance.warnings.notFinite = true;
    charts.advanceRatioSweep = {laminar};
    charts.staticSweep = {SweepPoint{}, overflowed};

    const PointWarnings worst = ChartWarnings(charts);
    EXPECT_EQ(worst.reynoldsBelow, 16u);
    EXPECT_TRUE(worst.belowWithLaminarDrag);
    EXPECT_TRUE(worst.notFinite);
    EXPECT_EQ(JoinedWarningTexts(worst),
              "Reynolds number below the polars' range at 16 stations: the lowest polar is used there with its "
              "drag raised as 1/sqrt(Re); the figures overflow at this operating point (they are not finite numbers)");
}
