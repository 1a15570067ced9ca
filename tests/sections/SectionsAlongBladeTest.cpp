// The sections a blade names along its span: a sections file, and a maker's
// geometry file's own list at its thickness ratios.
#include "bladefiles/BladeGeometry.h"
#include "sections/SectionsAlongBlade.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/TempDir.h"
#include "tests/support/ValidationDir.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(SectionsFile, ReadsRadiiSectionsAndThicknessRatios)
{
    TempDir folder;
    std::ofstream(folder.File("tip.dat"))
        << "TIP\n1 0\n0.5 0.06\n0.2 0.05\n0 0\n0.2 -0.02\n0.5 -0.01\n1 0\n";
    const std::vector<SectionAtRadius> sections = ParseSectionsText(
        "radius_mm,section,thickness_ratio\r\n20,e63,0.0445\n\n80, naca2412 ,\n120,tip.dat,0.08\n",
        folder.Path() / "sections.csv");
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].radius, 0.020);
    EXPECT_EQ(SectionsText(sections),
              "E63 at 4.45 % at 20.0 mm, NACA 2412 at 80.0 mm, TIP at 8.00 % at 120.0 mm");
    EXPECT_FALSE(sections[1].section.thicknessRatio);
}

TEST(SectionsFile, RefusesRowsNamingTheLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"radius,section\n", "s.csv line 1: expected the header radius_mm,section or "
                             "radius_mm,section,thickness_ratio."},
        {"radius_mm,section\n20\n", "s.csv line 2: expected 2 fields as the header names, found 1."},
        {"radius_mm,section\nx,e63\n", "s.csv line 2: the radius \"x\" is not a number of mm from 0."},
        {"radius_mm,section\n20,e63\n20,e193\n", "s.csv line 3: the radii must increase from row to row."},
        {"radius_mm,section,thickness_ratio\n20,e63,0.8\n",
         "s.csv line 2: the thickness ratio \"0.8\" is not a number from 0.01 to 0.5 of the chord."},
        {"radius_mm,section\n", "s.csv: no sections; after the header, one row a section: "
                                "radius_mm,section[,thickness_ratio]."},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THROW_MSG(ParseSectionsText(text, "s.csv"), Refusal, message);
}

// The 10x7 SF names E63 at 4.90 in and APC12 at 5.00 in; its table makes
// most of the E63's stations 4.45 % thick (6.6 % at the root) and the tip's
// 7.2 to 10 %: weighted by r^2 c, 4.64 % and 8.21 %.
TEST(SectionsFromGeometry, TakesTheMakersSectionsAtTheirThickness)
{
    const auto folder = ValidationDir();
    if (!folder)
        GTEST_SKIP() << kNoValidationData;
    const BladeGeometry geometry =
        ReadBladeGeometry(*folder / "apc_10x7sf" / "10x7SF-PERF.PE0", 0.254);
    const std::vector<SectionAtRadius> sections = SectionsFromGeometry(geometry);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_NEAR(sections[0].radius, 4.90 * 0.0254, 1e-12);
    EXPECT_NEAR(*sections[0].section.thicknessRatio, 0.04645, 5e-5);
    EXPECT_NEAR(*sections[1].section.thicknessRatio, 0.0821, 5e-5);
    EXPECT_EQ(SectionsText(sections), "E63 at 4.64 % at 124.5 mm, NACA 4412 at 8.21 % at 127.0 mm");

    BladeGeometry unnamed = geometry;
    unnamed.namedSections.clear();
    unnamed.source = "blade.csv";
    EXPECT_THROW_MSG(SectionsFromGeometry(unnamed), Refusal,
                     "blade.csv names no sections (a maker's AIRFOIL SECTIONS); give them with "
                     "--section or --sections.");
    unnamed.namedSections = {{"E64", 0.05}};
    EXPECT_THROW_MSG(SectionsFromGeometry(unnamed), Refusal,
                     "blade.csv names the section E64, which is not in Tavra's library; give it "
                     "with --sections FILE and its coordinates file.");
}

}  // namespace
