// The blade's sections are at least the least thickness, and the hub is as
// long as the blade reaches along the axis, without the kernel.
#include "document/TavrinDoc.h"
#include "export/OptimumExports.h"
#include "optimum/OptimumBlade.h"
#include "sections/SectionOutline.h"
#include "solid/PropellerSolid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Wide and steep at the root, as the report's blade is: its root reaches
// far ahead of and behind the hub's middle plane.
BladeDescription SteepRootBlade()
{
    return {{{10.0, 59.0, 66.0}, {15.0, 53.0, 56.0}, {50.0, 20.0, 25.0}, {85.0, 6.0, 16.0}}, 85.0};
}

TEST(BladeSections, ThinnerThanTheLeastThicknessAreThickenedAndTheOthersKept)
{
    const BladeDescription blade = SteepRootBlade();
    SolidOptions thin;
    thin.section = NacaFourDigit{0, 0, 6};  // 6 % to 4 %
    SolidOptions limited = thin;
    limited.minThickness = 0.8;
    const std::vector<LoftSection> free = BladeLoftSections(blade, thin);
    const std::vector<LoftSection> thick = BladeLoftSections(blade, limited);
    ASSERT_EQ(free.size(), thick.size());
    int thickened = 0;
    for (std::size_t i = 0; i < free.size(); ++i) {
        SCOPED_TRACE("section at " + std::to_string(free[i].radius) + " mm");
        EXPECT_EQ(thick[i].chord, free[i].chord);
        EXPECT_GE(thick[i].chord * thick[i].thicknessRatio, 0.8 * (1.0 - 1e-12));
        if (free[i].chord * free[i].thicknessRatio >= 0.8) {
            EXPECT_EQ(thick[i].thicknessRatio, free[i].thicknessRatio);
        } else {
            EXPECT_DOUBLE_EQ(thick[i].chord * thick[i].thicknessRatio, 0.8);
            ++thickened;
        }
    }
    EXPECT_GE(thickened, 2);  // the tip's 6 mm at 4 % is 0.24 mm thick
}

TEST(BladeHub, IsAsLongAsTheBladeReachesAlongTheAxisUnlessGiven)
{
    const BladeDescription blade = SteepRootBlade();
    SolidOptions options;
    const HubSize hub = BladeHub(blade, options);
    EXPECT_EQ(hub.diameter, HubSizeFor(options, 170.0).diameter);
    // The root's 59 mm chord at 66 deg, stacked at mid-chord, reaches
    // 59 / 2 x sin(66 deg) = 26.9 mm each way, with its thickness a little more.
    EXPECT_GT(hub.thickness, 2.0 * 26.9);
    EXPECT_LT(hub.thickness, 2.0 * 26.9 * 1.1);

    // A slender blade keeps the hub of 8 % of the diameter.
    const BladeDescription slender{{{10.0, 8.0, 60.0}, {85.0, 6.0, 16.0}}, 85.0};
    EXPECT_EQ(BladeHub(slender, options).thickness, 0.08 * 170.0);

    // A thickness given is the builder's: kept, even where the blade stands out.
    options.hubThickness = 12.0;
    EXPECT_EQ(BladeHub(blade, options).thickness, 12.0);
}

}  // namespace

namespace {

// The solid of the buildable optimum is the blade its strength was judged
// as: at every station outside the hub radius its section is the thickness
// ratio the limits gave there (and at least the least thickness), whatever
// the solid's hub.
TEST(BladeSections, OfTheBuildableOptimumAreTheOnesItsStrengthWasJudgedWith)
{
    CTavrinDoc document;
    OptimumOptions optimum;
    optimum.limits = PrintingLimits(kDefaultNozzleDiameter);
    optimum.hubRadius = 0.015;  // outside where the solid's blade starts in its default hub
    const OptimumBlade built = DesignOptimumBlade(document.m_case, optimum);
    const BladeDescription blade =
        BladeOfWorkshopStations(OptimumWorkshopBlade(document, built).stations, 85.0);
    SolidOptions options;
    options.minThickness = 0.8;
    options.taperFrom = 15.0;
    for (const LoftSection& s : BladeLoftSections(blade, options)) {
        if (s.radius < 15.0 || s.radius > 85.0)
            continue;
        SCOPED_TRACE("section at " + std::to_string(s.radius) + " mm");
        EXPECT_NEAR(s.thicknessRatio, ThicknessRatioAt(*optimum.limits, s.radius / 1000.0, 0.015, 0.085),
                    1e-12);
        EXPECT_GE(s.chord * s.thicknessRatio, 0.8 * (1.0 - 1e-12));
    }
}

}  // namespace
