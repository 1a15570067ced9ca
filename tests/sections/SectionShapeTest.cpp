// The blade sections: NACA four-digit names and outlines from the published
// formula, and coordinates files in the Selig format.
#include "sections/CoordinatesFile.h"
#include "sections/NacaSection.h"
#include "text/Refusal.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

using ::testing::HasSubstr;

TEST(NacaName, ReadsTheFourDigitsAndRefusesEverythingElse)
{
    const std::optional<NacaFourDigit> naca = ParseNacaName("NACA2415");
    ASSERT_TRUE(naca);
    EXPECT_EQ(naca->camber, 2);
    EXPECT_EQ(naca->position, 4);
    EXPECT_EQ(naca->thickness, 15);
    EXPECT_TRUE(ParseNacaName("naca0012"));
    for (const char* bad : {"naca441", "naca44120", "naca4012", "naca4400", "nacaxx12", "nasa4412",
                            "naca 4412", ""})
        EXPECT_FALSE(ParseNacaName(bad)) << bad;
}

// The published ordinates: NACA 0012 is 12 % thick at 30 % of the chord;
// NACA 4412's mean line rises to 4 % at 40 %.
TEST(NacaOutline, FollowsThePublishedFormula)
{
    const std::vector<SectionPoint> symmetric = NacaOutline({0, 0, 12}, 0.12, 101);
    ASSERT_EQ(symmetric.size(), 201u);
    EXPECT_DOUBLE_EQ(symmetric.front().x, 1.0);
    EXPECT_DOUBLE_EQ(symmetric[100].x, 0.0);
    EXPECT_DOUBLE_EQ(symmetric[100].y, 0.0);
    double thickest = 0.0, where = 0.0;
    for (std::size_t i = 0; i < 101; ++i) {
        EXPECT_DOUBLE_EQ(symmetric[i].y, -symmetric[200 - i].y);
        if (symmetric[i].y > thickest) {
            thickest = symmetric[i].y;
            where = symmetric[i].x;
        }
    }
    EXPECT_NEAR(2.0 * thickest, 0.12, 2e-4);
    EXPECT_NEAR(where, 0.30, 0.02);
    // The formula leaves the trailing edge a little open: 2 x 5 t x 0.0021.
    EXPECT_NEAR(symmetric.front().y - symmetric.back().y, 0.021 * 0.12, 1e-6);

    const std::vector<SectionPoint> cambered = NacaOutline({4, 4, 12}, 0.10, 101);
    double highestMean = 0.0;
    for (std::size_t i = 0; i < 101; ++i)
        highestMean = std::max(highestMean, 0.5 * (cambered[i].y + cambered[200 - i].y));
    EXPECT_NEAR(highestMean, 0.04, 2e-4);
    // The thickness ratio given replaces the name's: 10 %, not 12 %.
    double thickness = 0.0;
    for (std::size_t i = 0; i < 101; ++i)
        thickness = std::max(thickness, cambered[i].y - cambered[200 - i].y);
    EXPECT_NEAR(thickness, 0.10, 2e-3);
}

TEST(CoordinatesFile, ReadsNameAndPointsAndScalesTheChordToOne)
{
    // Chord 2, leading edge at x = 1, blank and CRLF lines, a '+' sign.
    const SectionCoordinates section = ParseCoordinatesText(
        "MY SECTION\r\n3.0 0.0\n2.0 0.1\n1.5 0.12\n1.0 0.0\r\n\n1.5 -0.05\n2.0 -0.04\n+3.0 0.0\n",
        "my.dat");
    EXPECT_EQ(section.name, "MY SECTION");
    ASSERT_EQ(section.points.size(), 7u);
    EXPECT_DOUBLE_EQ(section.points[3].x, 0.0);
    EXPECT_DOUBLE_EQ(section.points[3].y, 0.0);
    EXPECT_DOUBLE_EQ(section.points[0].x, 1.0);
    EXPECT_DOUBLE_EQ(section.points[1].y, 0.05);
    // A closed trailing edge stays closed, exactly.
    EXPECT_EQ(section.points.front().x, section.points.back().x);
    EXPECT_EQ(section.points.front().y, section.points.back().y);
}

// The same section in the Lednicer format reads as the Selig file does.
TEST(CoordinatesFile, ReadsTheLednicerFormatInTheSeligOrder)
{
    const SectionCoordinates selig = ParseCoordinatesText(
        "S\n1 0.01\n0.5 0.08\n0.2 0.06\n0 0\n0.2 -0.03\n0.5 -0.02\n1 -0.01\n", "s.dat");
    const SectionCoordinates lednicer = ParseCoordinatesText(
        "L\n4. 4.\n\n0 0\n0.2 0.06\n0.5 0.08\n1 0.01\n\n0 0\n0.2 -0.03\n0.5 -0.02\n1 -0.01\n",
        "l.dat");
    ASSERT_EQ(lednicer.points.size(), selig.points.size());
    for (std::size_t i = 0; i < selig.points.size(); ++i) {
        EXPECT_EQ(lednicer.points[i].x, selig.points[i].x) << i;
        EXPECT_EQ(lednicer.points[i].y, selig.points[i].y) << i;
    }
}

TEST(CoordinatesFile, TurnsATiltedChordLineLevel)
{
    const SectionCoordinates section = ParseCoordinatesText(
        "TILTED\n1 0.1\n0.6 0.15\n0.3 0.12\n0 0\n0.3 0.0\n0.6 0.04\n1 0.1\n", "tilted.dat");
    EXPECT_NEAR(section.points.front().x, 1.0, 1e-12);
    EXPECT_NEAR(section.points.front().y, 0.0, 1e-12);
}

struct BadFile {
    const char* text;
    const char* message;
};

void PrintTo(const BadFile& f, std::ostream* out) { *out << f.message; }

class CoordinatesFileRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(CoordinatesFileRefuses, NamingFileAndLine)
{
    try {
        ParseCoordinatesText(GetParam().text, "wing.dat");
        FAIL() << "read";
    } catch (const Refusal& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CoordinatesFileRefuses,
    ::testing::Values(
        BadFile{"S\n1 0\n0.5 0.1\n0.5 O.1\n0 0\n0.5 -0.1\n0.7 -0.05\n1 0\n",
                "wing.dat, line 4: expected two numbers, x and y, not \"0.5 O.1\"."},
        BadFile{"S\n1 0\n0.5 0.1 7\n", "wing.dat, line 3: expected two numbers"},
        BadFile{"S\n1 0 \n0.5 nan\n", "wing.dat, line 3: expected two numbers"},
        BadFile{"S\n1 0\n0 0\n1 0\n", "wing.dat: a section needs at least 7 points"},
        // A Lednicer count line that does not match the points after it.
        BadFile{"S\n17. 17.\n1 0\n0.5 0.1\n0.2 0.05\n0 0\n0.5 -0.1\n0.7 -0.05\n1 0\n",
                "wing.dat, line 2: the count line of this Lednicer-format file says 17 points on "
                "the upper side and 17 on the lower, but 7 points follow it."},
        BadFile{"S\n1 0\n0.5 0.1\n0.2 0.05\n0 0\n0.5 -0.1\n1.7 -0.05\n0.9 0\n",
                "wing.dat, line 7: this point has the largest x, 1.7, but the first and the last "
                "point, the trailing edge, must have it (line 2 has x 1)."},
        BadFile{"S\n0 0\n0.2 0.05\n0.5 0.1\n1 0\n0.5 -0.1\n0.2 -0.05\n0 0\n",
                "wing.dat, line 2: the leading edge (the smallest x) must lie between"},
        BadFile{"S\n1 0\n0.5 -0.1\n0.2 -0.05\n0 0\n0.2 0.05\n0.5 0.1\n1 0\n",
                "wing.dat: the points run the wrong way round"},
        // The file's bytes never reach a terminal as they are.
        BadFile{"S\n1 0\n\x1b[31mred 0.5\n", "wing.dat, line 3: expected two numbers, x and y, not "
                                              "\"\\x1B[31mred 0.5\"."},
        BadFile{"S\n1 0.001\n0.5 0.05\n0.5 0.05\n0 0\n0.2 -0.04\n0.5 -0.05\n1 -0.001\n",
                "wing.dat, line 4: the point 0.5 0.05 repeats line 3; each point of the outline is given once."},
        BadFile{"S\n1 0\n0.5 0.0\n0.2 0\n0 0\n0.3 0\n0.6 0\n1 0\n",
                "wing.dat: the points enclose no area: the section has no thickness."}),
    [](const auto& test) { return "Case" + std::to_string(test.index); });

TEST(CoordinatesFile, NamesAFileItCannotOpen)
{
    TempDir folder;
    const std::string path = folder.File("missing.dat");
    try {
        ReadCoordinatesFile(path);
        FAIL() << "read";
    } catch (const Refusal& error) {
        EXPECT_THAT(error.what(), HasSubstr(path));
    }
}

}  // namespace
