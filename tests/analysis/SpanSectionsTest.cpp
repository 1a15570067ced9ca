// Sections along the span: each blade section between two named sections
// takes their coefficients blended by its place between their radii.
#include "analysis/BlendedSection.h"
#include "analysis/ImportedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "analysis/SpanSections.h"
#include "numerics/Constants.h"
#include "tests/support/ExpectThrowMessage.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

namespace {

constexpr double kDegree = kPi / 180.0;

Polar SectionPolar(double reynolds, double liftScale, double drag)
{
    Polar polar;
    polar.reynolds = reynolds;
    for (double a = -10.0; a <= 14.0 + 1e-9; a += 0.5)
        polar.rows.push_back({a, liftScale * 0.1 * (a + 4.0), drag + 0.0004 * a * a});
    return polar;
}

std::vector<Polar> Polars(double liftScale, double drag)
{
    return {SectionPolar(30e3, 0.8 * liftScale, drag), SectionPolar(300e3, liftScale, drag)};
}

BladeGeometry Blade()
{
    BladeGeometry g;
    g.tipRadius = 0.125;
    const double stations[][3] = {{0.020, 0.018, 40.0}, {0.035, 0.022, 34.0},
                                  {0.050, 0.024, 28.0}, {0.065, 0.024, 24.0},
                                  {0.080, 0.022, 20.0}, {0.095, 0.019, 17.0},
                                  {0.110, 0.015, 15.0}};
    for (const auto& s : stations)
        g.stations.push_back({s[0], s[1], s[2] * kDegree});
    return g;
}

TEST(SpanSections, BlendsEachStationBetweenTheTwoSectionsAroundIt)
{
    AnalysedPropeller p = ImportedBlade(Blade(), 2, std::nullopt);
    UseSectionsAlongSpan(p, {{0.080, Polars(0.8, 0.02)}, {0.040, Polars(1.0, 0.01)}});
    ASSERT_EQ(p.spanSections.size(), 2u);
    EXPECT_EQ(p.polars, p.spanSections.front());
    // Inboard of the first (40 mm) the first alone; outboard of the last the last.
    EXPECT_EQ(p.sections[0].innerSection, 0u);
    EXPECT_EQ(p.sections[0].outerShare, 0.0);
    // 65 mm lies 25/40 of the way from 40 to 80 mm.
    EXPECT_EQ(p.sections[3].innerSection, 0u);
    EXPECT_EQ(p.sections[3].outerSection, 1u);
    EXPECT_DOUBLE_EQ(p.sections[3].outerShare, 0.625);
    EXPECT_EQ(p.sections[6].innerSection, 1u);
    EXPECT_EQ(p.sections[6].outerShare, 0.0);

    const TabulatedSectionAt inner(*p.spanSections[0], 100e3, 0.1);
    const TabulatedSectionAt outer(*p.spanSections[1], 100e3, 0.1);
    const BlendedSectionAt blend(inner, outer, 0.625);
    for (double a : {-20.0, 0.0, 5.0, 12.0, 40.0}) {
        const SectionCoefficients i = inner.At(a * kDegree), o = outer.At(a * kDegree);
        EXPECT_DOUBLE_EQ(blend.At(a * kDegree).lift, i.lift + (o.lift - i.lift) * 0.625) << a;
        EXPECT_DOUBLE_EQ(blend.At(a * kDegree).drag, i.drag + (o.drag - i.drag) * 0.625) << a;
    }
}

// Two copies of one section along the span are that section: the same
// thrust and power to the last bit; two different ones give a propeller
// between the two made of either alone.
TEST(SpanSections, AnalyseBetweenThePropellersOfEitherSection)
{
    const auto analysed = [](std::vector<SectionAlongSpan> sections) {
        AnalysedPropeller p = ImportedBlade(Blade(), 2, std::nullopt);
        UseSectionsAlongSpan(p, std::move(sections));
        return Analyze(p, 10.0, 100.0);
    };
    AnalysedPropeller one = ImportedPropeller(Blade(), 2, std::nullopt, Polars(1.0, 0.01));
    const PerformancePoint single = Analyze(one, 10.0, 100.0);
    const PerformancePoint twice =
        analysed({{0.03, Polars(1.0, 0.01)}, {0.09, Polars(1.0, 0.01)}});
    EXPECT_EQ(twice.thrust, single.thrust);
    EXPECT_EQ(twice.power, single.power);

    const PerformancePoint weak = analysed({{0.03, Polars(0.7, 0.03)}});
    const PerformancePoint blended = analysed({{0.03, Polars(1.0, 0.01)}, {0.09, Polars(0.7, 0.03)}});
    EXPECT_LT(blended.thrust, single.thrust);
    EXPECT_GT(blended.thrust, weak.thrust);
}

TEST(SpanSections, RefusesTwoSectionsAtOneRadius)
{
    AnalysedPropeller p = ImportedBlade(Blade(), 2, std::nullopt);
    EXPECT_THROW_MSG(UseSectionsAlongSpan(p, {{0.05, Polars(1.0, 0.01)}, {0.05, Polars(0.8, 0.01)}}),
                     Refusal,
                     "Two sections are named at a radius of 50 mm; a blade turns from one section "
                     "into the next between two radii.");
}

}  // namespace
