#include "bladefiles/BladeGeometry.h"

#include "document/TavrinDoc.h"
#include "export/StationCsv.h"
#include "tests/bladefiles/BladeFileTesting.h"

#include <gtest/gtest.h>

#include <limits>
#include "numerics/Constants.h"
#include "text/Refusal.h"
#include <stdexcept>

namespace {

constexpr double kDegree = kRadiansPerDegree;

BladeGeometry ReadText(const TempDir& dir, const std::string& name, const std::string& content,
                       double diameter)
{
    const std::string path = dir.File(name);
    WriteBytes(path, content);
    return ReadBladeGeometry(path, diameter);
}

TEST(BladeGeometry, UiucTableIsScaledByTheTipRadiusAndItsAnglesAreRadians)
{
    TempDir dir;
    const BladeGeometry blade =
        ReadText(dir, "geom.txt", "r/R    c/R     beta\r\n0.15   0.109   34.86\r\n1.00\t0.049\t8.43\r\n\r\n", 0.254);
    EXPECT_EQ(blade.tipRadius, 0.127);
    EXPECT_EQ(blade.source, dir.File("geom.txt"));
    ASSERT_EQ(blade.stations.size(), 2u);
    EXPECT_EQ(blade.stations[0].radius, 0.15 * 0.127);
    EXPECT_EQ(blade.stations[0].chord, 0.109 * 0.127);
    EXPECT_EQ(blade.stations[0].bladeAngle, 34.86 * kDegree);
    EXPECT_EQ(blade.stations[1].radius, 0.127);  // r/R = 1 is the tip itself
}

TEST(BladeGeometry, Pe0TableGivesStationChordAndTwistInMetresAndRadians)
{
    // The maker's layout: a preamble, the column names, their units, a blank
    // line, the rows, a blank line, then other tables.
    const std::string pe0 =
        "10x7SF                            (10x7SF.dat)\r\n\r\n"
        "      STATION     CHORD       PITCH       PITCH        PITCH       SWEEP    THICKNESS      TWIST      MAX-THICK  CROSS-SECTION ZHIGH       CGY          CGZ\r\n"
        "       (IN)       (IN)       (QUOTED)    (LE-TE)     (PRATHER)      (IN)     RATIO         (DEG)       (IN)      (IN**2)      (IN)         (IN)         (IN)\r\n"
        "\r\n"
        "      0.8398      0.6500      3.9464      3.9464      3.4243      0.4574      0.0663     36.7926      0.0431      0.0395      0.1716      0.2175      0.0035\r\n"
        "      5.0000      0.0199      7.0000      7.0093      7.0093     -0.1489      0.1000     12.5775      0.0020      0.0000     -0.1348      0.0000      0.0000\r\n"
        "\r\n\r\n RADIUS:  5.00    PROPELLER RADIUS (IN)\r\n 1.0 2.0 3.0\r\n";
    TempDir dir;
    const BladeGeometry blade = ReadText(dir, "10x7SF-PERF.PE0", pe0, 0.254);
    ASSERT_EQ(blade.stations.size(), 2u);
    EXPECT_EQ(blade.stations[0].radius, 0.8398 * 0.0254);
    EXPECT_EQ(blade.stations[0].chord, 0.65 * 0.0254);
    EXPECT_EQ(blade.stations[0].bladeAngle, 36.7926 * kDegree);
    // 5 in may land a rounding error beyond 0.127 m; it is the tip.
    EXPECT_EQ(blade.stations[1].radius, 0.127);
    EXPECT_EQ(blade.stations[1].bladeAngle, 12.5775 * kDegree);
}

TEST(BladeGeometry, Pe0SectionsAreTheNamedLinesUnderTheirHeadingOnly)
{
    // A line that does not read as radius and name is passed over, as is
    // anything after the next heading; the table is read as before.
    const std::string pe0 =
        " STATION CHORD TWIST\r\n (IN) (IN) (DEG)\r\n\r\n 1.0 0.5 30\r\n 4.0 0.2 12\r\n\r\n"
        " AIRFOIL1:  9.99, BEFORE      (not under the heading)\r\n"
        "       ----- AIRFOIL SECTIONS -----\r\n\r\n"
        " AIRFOIL1:  1.50, E63         (Transition Start, Airfoil 1)\r\n"
        " AIRFOIL2:  x.yz, BADRADIUS   (Transition End, Airfoil 2)\r\n"
        " AIRFOIL3:  2.00 NOCOMMA\r\n"
        " AIRFOIL4:  2.50, \x01CTRL\r\n"
        " airfoil5:  3.00,APC12(Transition End, Airfoil 2)\r\n"
        "\r\n AIRFOILS ARE SCALED BASED ON THICKNESS RATIO IN TABLE ABOVE.\r\n"
        "       ----- OTHER DATA -----\r\n"
        " AIRFOIL6:  3.50, AFTER       (after the next heading)\r\n";
    TempDir dir;
    const BladeGeometry blade = ReadText(dir, "blade.PE0", pe0, 0.2032);
    ASSERT_EQ(blade.stations.size(), 2u);
    ASSERT_EQ(blade.namedSections.size(), 2u);
    EXPECT_EQ(blade.namedSections[0].name, "E63");
    EXPECT_EQ(blade.namedSections[0].radius, 1.5 * 0.0254);
    EXPECT_EQ(blade.namedSections[1].name, "APC12");
    EXPECT_EQ(blade.namedSections[1].radius, 3.0 * 0.0254);

    // The other formats name none.
    EXPECT_TRUE(ReadText(dir, "geom.txt", "r/R c/R beta\n0.2 0.1 30\n1.0 0.05 10\n", 0.2)
                    .namedSections.empty());
}

TEST(BladeGeometry, CsvColumnsAreFoundByNameInAnyOrderAmongOthers)
{
    TempDir dir;
    const BladeGeometry blade = ReadText(dir, "blade.csv",
                                         "blade_angle_deg, note ,chord_mm,radius_mm\n"
                                         "40,hub,20,10\n"
                                         "\n"
                                         "12.5,nan,8,85\n",
                                         0.17);
    ASSERT_EQ(blade.stations.size(), 2u);
    EXPECT_EQ(blade.stations[0].radius, 0.01);
    EXPECT_EQ(blade.stations[0].chord, 0.02);
    EXPECT_EQ(blade.stations[0].bladeAngle, 40.0 * kDegree);
    EXPECT_EQ(blade.stations[1].radius, 0.085);
}

TEST(BladeGeometry, StationCsvOfADesignedBladeReadsBackAsItsStations)
{
    CTavrinDoc document;
    document.Recompute();
    TempDir dir;
    const BladeGeometry blade =
        ReadText(dir, "Tavras1.csv", StationCsv(document), document.m_case.m_diameter);
    ASSERT_EQ(blade.stations.size(), document.ValidStationCount());
    EXPECT_EQ(blade.tipRadius, document.m_case.m_diameter / 2.0);
    for (std::size_t i = 0; i < blade.stations.size(); ++i) {
        SCOPED_TRACE(i);
        const CBladeStation& designed = document.m_stations[i];
        // mm and degrees on the way: a few units in the last place.
        EXPECT_NEAR(blade.stations[i].radius, designed.m_radius, 1e-15);
        EXPECT_NEAR(blade.stations[i].chord, designed.m_chord, 1e-15);
        EXPECT_NEAR(blade.stations[i].bladeAngle, designed.m_bladeAngle, 1e-14);
    }
}

TEST(BladeGeometry, ADiameterThatIsNotPositiveIsRefusedBeforeTheFileIsRead)
{
    for (const double diameter : {0.0, -0.2, std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(diameter);
        EXPECT_THROW(ReadBladeGeometry("/nonexistent/geom.txt", diameter), Refusal);
    }
}

TEST(BladeGeometry, AChordThatOverflowsOnScalingIsRefused)
{
    TempDir dir;
    const std::string path = dir.File("geom.txt");
    WriteBytes(path, "r/R c/R beta\n0.2 1e308 30\n0.5 0.1 20\n");
    ExpectBladeFileError([](const std::string& p) { ReadBladeGeometry(p, 4.0); }, path, 2,
                         "radius or chord is too large a number");
}

const std::string kUiucHeader = "r/R c/R beta\n";
const std::string kCsvHeader = "radius_mm,chord_mm,blade_angle_deg\n";
const std::string kPe0Header = " STATION CHORD PITCH TWIST\n (IN) (IN) (QUOTED) (DEG)\n\n";

class MalformedGeometry : public testing::TestWithParam<MalformedFile> {};

TEST_P(MalformedGeometry, IsRefusedNamingTheFileTheLineAndTheFault)
{
    const MalformedFile& c = GetParam();
    TempDir dir;
    const std::string path = dir.File("blade.txt");
    WriteBytes(path, c.content);
    ExpectBladeFileError([](const std::string& p) { ReadBladeGeometry(p, 0.254); }, path, c.line,
                         c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedGeometry,
    testing::Values(
        MalformedFile{"empty", "", 0, "is empty"},
        MalformedFile{"no known header", "radius chord angle\n1 2 3\n", 0,
                      "is not a blade geometry file: it has no UIUC header \"r/R c/R beta\", no CSV "
                      "header with radius_mm,chord_mm,blade_angle_deg and no .PE0 table of STATION, "
                      "CHORD and TWIST"},
        MalformedFile{"UIUC header only", kUiucHeader + "\n", 1, "no rows under the header r/R c/R beta"},
        MalformedFile{"UIUC row too short", kUiucHeader + "0.2 0.1 30\n0.3 0.1\n", 3,
                      "expected 3 columns (r/R c/R beta), found 2"},
        MalformedFile{"UIUC row too long", kUiucHeader + "0.2 0.1 30 7\n", 2,
                      "expected 3 columns (r/R c/R beta), found 4"},
        MalformedFile{"decimal comma", kUiucHeader + "0,2 0.1 30\n", 2, "\"0,2\" is not a number"},
        MalformedFile{"trailing junk on a number", kUiucHeader + "0.2 0.1 30deg\n", 2,
                      "\"30deg\" is not a number"},
        MalformedFile{"radii not increasing", kUiucHeader + "0.2 0.1 30\n0.5 0.1 20\n0.5 0.1 19\n", 4,
                      "radius 63.5 mm does not increase on the 63.5 mm before it"},
        MalformedFile{"radii decreasing", kUiucHeader + "0.5 0.1 20\n0.2 0.1 30\n", 3,
                      "radius 25.4 mm does not increase on the 63.5 mm before it"},
        MalformedFile{"station beyond the tip", kUiucHeader + "0.5 0.1 20\n1.01 0.1 10\n", 3,
                      "radius 128.27 mm lies beyond the tip (127 mm, half the diameter)"},
        MalformedFile{"radius zero", kUiucHeader + "0 0.1 20\n0.5 0.1 10\n", 2, "radius 0 mm is not positive"},
        MalformedFile{"negative chord", kUiucHeader + "0.2 -0.1 20\n0.5 0.1 10\n", 2,
                      "chord -12.7 mm is negative"},
        MalformedFile{"denormal chord", kCsvHeader + "20,1e-310,30\n60,1e-310,20\n", 2,
                      "chord 1e-310 mm is too small; a chord is 0 or at least 0.001 mm"},
        MalformedFile{"blade angle of 90 deg", kUiucHeader + "0.2 0.1 90\n0.5 0.1 10\n", 2,
                      "blade angle 90 deg is not between -90 and 90 deg"},
        MalformedFile{"one station", kUiucHeader + "0.5 0.1 20\n", 0,
                      "a blade needs at least two stations, found 1"},
        MalformedFile{"CSV without the blade angle", "radius_mm,chord_mm,pitch_mm\n10,20,30\n", 1,
                      "the CSV header has no column blade_angle_deg"},
        MalformedFile{"CSV header only", kCsvHeader, 1, "no rows under the CSV header"},
        MalformedFile{"CSV row too short", kCsvHeader + "10,20\n", 2,
                      "expected 3 columns as the header names, found 2"},
        MalformedFile{"CSV empty field", kCsvHeader + "10,,30\n", 2, "\"\" is not a number"},
        MalformedFile{"CSV nan in a column read", kCsvHeader + "10,nan,30\n", 2,
                      "\"nan\" is not a finite number"},
        MalformedFile{"PE0 header only", kPe0Header + "\n", 1,
                      "no rows under the geometry table's header"},
        MalformedFile{"PE0 row too short", kPe0Header + " 1.0 0.5 7.0\n", 4,
                      "expected 4 columns as the table's header names, found 3"},
        MalformedFile{"PE0 non-number in an unread column", kPe0Header + " 1.0 0.5 x 20\n", 4,
                      "\"x\" is not a number"}),
    FaultName);

}  // namespace
