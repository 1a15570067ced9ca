#include "tests/cli/CliFixture.h"

#include "analysis/ImportedPropeller.h"
#include "analysis/PerformanceSweep.h"
#include "bladefiles/BladeGeometry.h"
#include "bladefiles/Polar.h"
#include "export/PerformanceCsv.h"

#include <fmt/format.h>

#include <cmath>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// A small two-bladed blade of 250 mm diameter, as `tavra-cli csv` would write it.
constexpr const char* kBladeCsv =
    "station,radius_mm,chord_mm,blade_angle_deg\n"
    "1,20,18,40\n2,50,24,28\n3,80,22,20\n4,110,15,15\n5,125,6,13\n";

// A polar in the XFOIL text format: lift 0.1 per degree above -4 degrees.
std::string PolarText(double reynoldsMillions)
{
    std::string text = fmt::format(
        " Calculated polar for: test\n\n xtrf =   1.000 (top)        1.000 (bottom)\n"
        " Mach =   0.000     Re =     {:.3f} e 6     Ncrit =   6.000\n\n"
        "  alpha     CL        CD       CDp       Cm\n"
        " ------- -------- --------- --------- --------\n",
        reynoldsMillions);
    for (int k = -16; k <= 28; ++k) {
        const double a = 0.5 * k;
        text += fmt::format("{:8.3f} {:8.4f} {:9.5f}   0.00000  -0.0500\n", a, 0.1 * (a + 4.0),
                            0.012 + 0.0003 * a * a + 0.01 / reynoldsMillions * 0.01);
    }
    return text;
}

class CliAnalyzeGeometry : public CliTest {
protected:
    std::string blade;
    std::string low;
    std::string high;

    void SetUp() override
    {
        blade = dir.File("blade.csv");
        low = dir.File("low.txt");
        high = dir.File("high.txt");
        WriteBytes(blade, kBladeCsv);
        WriteBytes(low, PolarText(0.05));
        WriteBytes(high, PolarText(0.2));
    }

    std::vector<std::string> With(std::vector<std::string> more) const
    {
        std::vector<std::string> arguments{"analyze", "--geometry", blade, "--diameter", "250",
                                           "--blades", "2", "--polar", low, "--polar", high};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
};

std::vector<std::string> Field(const std::string& csv, std::size_t index)
{
    std::vector<std::string> column;
    const std::vector<std::string> lines = SplitLines(csv);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::size_t start = 0;
        for (std::size_t k = 0; k < index; ++k)
            start = lines[i].find(',', start) + 1;
        column.push_back(lines[i].substr(start, lines[i].find(',', start) - start));
    }
    return column;
}

}  // namespace

// A blade from a file, every advance ratio at every engine speed, in standard
// sea-level air: exactly what the analysis gives, row for row.
TEST_F(CliAnalyzeGeometry, AnalysesTheBladeAtEveryAdvanceRatioAndRpm)
{
    const CliOutcome outcome = Run(With({"--rpm", "3000:6000:3000", "--advance-ratio", "0:0.6:0.3"}));
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");

    const BladeGeometry geometry = ReadBladeGeometry(blade, 0.25);
    const std::vector<Polar> polars = ReadPolars({low, high});
    const AnalysedPropeller p = ImportedPropeller(geometry, 2, std::nullopt, polars);
    EXPECT_NEAR(p.density, 1.225, 5e-4);
    std::vector<SweepPoint> expected;
    for (const double rpm : {3000.0, 6000.0}) {
        const double n = rpm / 60.0;
        std::vector<double> speeds;
        for (const double J : {0.0, 0.3, 0.6})
            speeds.push_back(J * n * 0.25);
        const std::vector<SweepPoint> row = SweepAirspeeds(p, speeds, n);
        expected.insert(expected.end(), row.begin(), row.end());
    }
    EXPECT_EQ(outcome.out, PerformanceCsv(expected));
    EXPECT_EQ(Field(outcome.out, 1), (std::vector<std::string>{"50", "50", "50", "100", "100", "100"}));
    // No design point, no aircraft: at rest unless airspeeds are given.
    const CliOutcome atRest = Run(With({"--engine-speed", "80"}));
    EXPECT_EQ(Field(atRest.out, 0), std::vector<std::string>{"0"});

    // The air options change the figures; the hub option too.
    for (const std::vector<std::string>& other :
         {std::vector<std::string>{"--temperature", "35"}, {"--pressure-altitude", "2"},
          {"--humidity", "90"}, {"--hub", "10"}}) {
        std::vector<std::string> arguments = {"--rpm", "6000", "--advance-ratio", "0.3"};
        arguments.insert(arguments.end(), other.begin(), other.end());
        const CliOutcome changed = Run(With(arguments));
        EXPECT_EQ(changed.exitStatus, 0) << other[0];
        EXPECT_NE(Field(changed.out, 3).at(0), Field(outcome.out, 3).at(4)) << other[0];
    }
}

// A maker's file that names its sections gets a note on the standard error,
// so the user knows which polars the blade wants; the figures are as always.
TEST_F(CliAnalyzeGeometry, NotesTheSectionsAMakersFileNames)
{
    const std::string pe0 = dir.File("blade.PE0");
    WriteBytes(pe0, " STATION CHORD TWIST\n (IN) (IN) (DEG)\n\n 1.0 0.8 30\n 4.9 0.3 12\n\n"
                    "       ----- AIRFOIL SECTIONS -----\n\n"
                    " AIRFOIL1:  2.00, E63         (Transition Start, Airfoil 1)\n"
                    " AIRFOIL2:  3.00, APC12       (Transition End, Airfoil 2)\n");
    const CliOutcome outcome = Run({"analyze", "--geometry", pe0, "--diameter", "250", "--blades", "2",
                                    "--polar", low, "--polar", high, "--rpm", "5000", "--advance-ratio",
                                    "0.4"});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "tavra-cli analyze: note: The geometry file names the blade's sections: E63 "
                           "out to 50.8 mm and APC12 from 76.2 mm outward, blended between them; the "
                           "analysis takes the polars given for all of the blade.\n");
    EXPECT_EQ(SplitLines(outcome.out).size(), 2u);
}

// The warnings column names what the figures should be read with: here the
// 3000 rpm stations fall below the lowest polar's Reynolds number.
TEST_F(CliAnalyzeGeometry, WarnsOfReynoldsNumbersOutsideThePolars)
{
    const CliOutcome slow = Run(With({"--rpm", "1000", "--speed", "0"}));
    ASSERT_EQ(slow.exitStatus, 0) << slow.err;
    EXPECT_THAT(Field(slow.out, 12).at(0),
                StartsWith("Reynolds number below the polars' range at "));
    const CliOutcome fast = Run(With({"--rpm", "60000", "--speed", "0"}));
    EXPECT_THAT(Field(fast.out, 12).at(0), HasSubstr("above the polars' range"));
    EXPECT_THAT(Field(fast.out, 12).at(0), HasSubstr("tip Mach number 2.31 above 0.7"));
}

// The designed blade with polars in place of the design's section.
TEST_F(CliAnalyzeGeometry, AnalysesTheDesignedBladeWithPolars)
{
    const CliOutcome withPolars = Run({"analyze", "--polar", low, "--polar", high, "--speed", "50"});
    ASSERT_EQ(withPolars.exitStatus, 0) << withPolars.err;
    const CliOutcome plain = Run({"analyze", "--speed", "50"});
    EXPECT_EQ(Field(withPolars.out, 0), Field(plain.out, 0));
    EXPECT_NE(Field(withPolars.out, 3), Field(plain.out, 3));

    // Each --polar takes one file: a case file after one is the case.
    const std::string caseFile = dir.File("case.tvr");
    ASSERT_EQ(Run({"new", caseFile, "--diameter", "200"}).exitStatus, 0);
    const CliOutcome caseAfter = Run({"analyze", "--polar", low, "--polar", high, caseFile, "--speed", "50"});
    ASSERT_EQ(caseAfter.exitStatus, 0) << caseAfter.err;
    const CliOutcome caseFirst = Run({"analyze", caseFile, "--polar", low, "--polar", high, "--speed", "50"});
    EXPECT_EQ(caseAfter.out, caseFirst.out);
    EXPECT_NE(caseAfter.out, withPolars.out);
}

TEST_F(CliAnalyzeGeometry, RefusesOptionsThatDoNotGoTogether)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"analyze", "--geometry", "blade.csv", "--polar", "low.txt", "--rpm", "3000"},
         "--geometry needs --diameter MM and --blades N as well."},
        {{"analyze", "--diameter", "250"}, "--diameter, --blades and --hub go with --geometry FILE."},
        {{"analyze", "--geometry", "blade.csv", "--diameter", "250", "--blades", "2", "--rpm", "1"},
         "--geometry needs the blade's sections: --polar FILE, once for each polar, or "
         "--section, --sections or --sections-from-geometry."},
        {With({}), "A blade from --geometry has no design point: give its engine speeds with "
                   "--rpm or --engine-speed."},
        {With({"--rpm", "3000", "--engine-speed", "50"}),
         "--engine-speed and --rpm cannot be given together; give one of them."},
        {{"analyze", "--speed", "1", "--advance-ratio", "0.2"},
         "--speed and --advance-ratio cannot be given together; give one of them."},
        {{"analyze", "--polar", "low.txt", "--max-lift", "1"},
         "--max-lift is the design's section's lift limit; it cannot be given with --polar."},
        {{"analyze", "--geometry", "blade.csv", "--diameter", "0", "--blades", "2", "--polar",
          "low.txt", "--rpm", "1"},
         "--diameter 0: must be more than 0 mm."},
        {{"analyze", "--geometry", "blade.csv", "--diameter", "250", "--blades", "2.5", "--polar",
          "low.txt", "--rpm", "1"},
         "--blades 2.5: must be a whole number from 1 to 100."},
        {With({"--rpm", "3000", "--hub", "200"}),
         "--hub 200: must be from 0 mm to less than half the diameter."},
        {With({"--rpm", "3000", "--temperature", "warm"}), "--temperature warm: Please enter a number."},
        {With({"--rpm", "3000", "--humidity", "120"}), "--humidity 120: must be from 0 to 100 %."},
        {With({"--rpm", "fast"}), "--rpm fast: Please enter a number, or FROM:TO:STEP."},
        {With({"--rpm", "1:100000:1", "--advance-ratio", "0:1:0.01"}),
         "--advance-ratio and --rpm together make too many points; at most 1000000 can be "
         "analysed."},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message);
        const CliOutcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "tavra-cli analyze: " + message + "\n");
    }
}

// A file that cannot be read: status 1, the reader's message naming the file
// and the line; nothing is written.
TEST_F(CliAnalyzeGeometry, BadFilesNameTheFileAndLine)
{
    const std::string broken = dir.File("broken.csv");
    WriteBytes(broken, "radius_mm,chord_mm,blade_angle_deg\n20,18,40\n10,24,28\n");
    const std::string badPolar = dir.File("bad.txt");
    std::string text = PolarText(0.1);
    text.replace(text.find("  0.000  "), 9, "  zero   ");
    WriteBytes(badPolar, text);
    const std::vector<std::string> geometry{"analyze", "--geometry", broken, "--diameter",
                                            "250", "--blades", "2", "--polar", low, "--rpm", "3000"};
    const CliOutcome badGeometry = Run(geometry);
    EXPECT_EQ(badGeometry.exitStatus, 1);
    EXPECT_EQ(badGeometry.out, "");
    EXPECT_THAT(badGeometry.err, StartsWith("tavra-cli analyze: " + broken + ", line 3: "));

    const CliOutcome badPolars = Run({"analyze", "--polar", badPolar});
    EXPECT_EQ(badPolars.exitStatus, 1);
    EXPECT_EQ(badPolars.out, "");
    EXPECT_THAT(badPolars.err, StartsWith("tavra-cli analyze: " + badPolar + ", line "));

    const CliOutcome missing = Run({"analyze", "--polar", "missing.txt"});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_THAT(missing.err, StartsWith("tavra-cli analyze: missing.txt"));
}
