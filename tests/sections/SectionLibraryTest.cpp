// The sections a builder names: NACA five-digit sections, the shipped
// library, the entry that picks one, and thickness scaling.
#include "sections/SectionEntry.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionOutline.h"
#include "sections/SectionThickness.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/TempDir.h"
#include "text/Refusal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using ::testing::HasSubstr;

double HighestMeanLine(const std::vector<SectionPoint>& points, double* where)
{
    // NACA outlines share their x stations on both sides.
    const std::size_t n = points.size();
    double highest = 0.0;
    for (std::size_t i = 0; i <= n / 2; ++i) {
        const double mean = 0.5 * (points[i].y + points[n - 1 - i].y);
        if (mean > highest) {
            highest = mean;
            *where = 0.5 * (points[i].x + points[n - 1 - i].x);
        }
    }
    return highest;
}

// NACA 23012: design lift 0.3, the camber's highest point near 15 % of the
// chord, about 1.84 % high (Abbott and von Doenhoff's ordinates).
TEST(NacaFiveDigit, FollowsThePublishedMeanLine)
{
    const std::optional<NacaFiveDigit> naca = ParseNacaFiveDigitName("NACA23012");
    ASSERT_TRUE(naca);
    EXPECT_EQ(naca->designLift, 2);
    EXPECT_EQ(naca->position, 3);
    EXPECT_EQ(naca->thickness, 12);
    const std::vector<SectionPoint> points = NacaFiveDigitOutline(*naca, 0.12, 201);
    double where = 0.0;
    EXPECT_NEAR(HighestMeanLine(points, &where), 0.0184, 3e-4);
    EXPECT_NEAR(where, 0.15, 0.02);
    EXPECT_NEAR(ThicknessRatio(points), 0.12, 1e-3);
    for (const char* bad : {"naca23112", "naca26012", "naca03012", "naca23000", "naca2301"})
        EXPECT_FALSE(ParseNacaFiveDigitName(bad)) << bad;
}

// Every section of the library loads, with the thickness its source states.
TEST(SectionLibrary, LoadsEverySectionAtItsStatedThickness)
{
    struct Stated {
        const char* name;
        double thickness;
    };
    for (const Stated& s : {Stated{"Clark Y", 0.117}, Stated{"E63", 0.0425}, Stated{"E193", 0.1022},
                            Stated{"MH 32", 0.087}, Stated{"S1223", 0.121},
                            Stated{"SD7037", 0.092}, Stated{"NACA 4412", 0.12},
                            Stated{"APC12", 0.12}}) {
        SCOPED_TRACE(s.name);
        const LibrarySection* section = FindLibrarySection(s.name);
        ASSERT_NE(section, nullptr);
        EXPECT_NEAR(OwnThicknessRatio(LibrarySectionShape(*section)), s.thickness, 0.002);
    }
    // The maker's spellings find the same sections.
    EXPECT_EQ(FindLibrarySection("CLARK-Y"), FindLibrarySection("clarky"));
    EXPECT_EQ(FindLibrarySection("mh32"), FindLibrarySection("MH 32"));
    EXPECT_EQ(FindLibrarySection("E 64"), nullptr);
}

// Scaling the thickness keeps the mean line: the E63 made 8 % thick is as
// cambered as it was.
TEST(SectionThickness, ScalesAboutTheMeanLine)
{
    const BladeSectionShape e63 = LibrarySectionShape(*FindLibrarySection("e63"));
    const std::vector<SectionPoint>& own = std::get<SectionCoordinates>(e63).points;
    const std::vector<SectionPoint> thick = ScaledToThickness(own, 0.08);
    EXPECT_NEAR(ThicknessRatio(thick), 0.08, 1e-12);
    ASSERT_EQ(thick.size(), own.size());
    // There and back again lands within a thousandth of the chord of where it
    // began (closest at the leading edge, where the other side's points are
    // far apart).
    const std::vector<SectionPoint> back = ScaledToThickness(thick, ThicknessRatio(own));
    for (std::size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(thick[i].x, own[i].x);
        EXPECT_NEAR(back[i].y, own[i].y, 1e-3) << i;
    }
    const std::vector<SectionPoint> made =
        SectionChoiceOutline({e63, 0.0445}, 0);
    EXPECT_NEAR(ThicknessRatio(made), 0.0445, 1e-9);
    EXPECT_EQ(SectionChoiceTitle({e63, 0.0445}), "E63 at 4.45 %");
    EXPECT_EQ(SectionChoiceTitle({e63, std::nullopt}), "E63");
    EXPECT_EQ(SectionChoiceTitle({NacaFourDigit{}, 0.12}), "NACA 4412");
}

TEST(SectionEntry, ReadsNamesLibrarySectionsAndFiles)
{
    EXPECT_EQ(SectionTitle(ReadSectionEntry("naca2412")), "NACA 2412");
    EXPECT_EQ(SectionTitle(ReadSectionEntry(" NACA 23015 ")), "NACA 23015");
    EXPECT_EQ(SectionTitle(ReadSectionEntry("clark-y")), "Clark Y");
    EXPECT_EQ(SectionTitle(ReadSectionEntry("apc12")), "NACA 4412");
    TempDir folder;
    const std::string path = folder.File("mine.dat");
    std::ofstream(path) << "MINE\n1 0\n0.5 0.06\n0.2 0.05\n0 0\n0.2 -0.02\n0.5 -0.01\n1 0\n";
    EXPECT_EQ(SectionTitle(ReadSectionEntry(path)), "MINE");
}

TEST(SectionEntry, RefusesWhatIsNoSection)
{
    const std::string help = SectionEntryHelp();
    EXPECT_THROW_MSG(ReadSectionEntry(""), Refusal, "expected " + help + ", not \"\".");
    EXPECT_THROW_MSG(ReadSectionEntry("naca44"), Refusal, "expected " + help + ", not \"naca44\".");
    EXPECT_THROW_MSG(ReadSectionEntry("naca23112"), Refusal,
                     "expected " + help + ", not \"naca23112\".");
    // A name the library does not hold, with no such file: the list of what
    // an entry may be, not "e64 was not found".
    EXPECT_THROW_MSG(ReadSectionEntry("e64"), Refusal, "expected " + help + ", not \"e64\".");
    try {
        ReadSectionEntry("/nowhere/e64.dat");
        FAIL() << "read";
    } catch (const Refusal& error) {
        EXPECT_THAT(error.what(), HasSubstr("/nowhere/e64.dat"));
    }
}

}  // namespace
