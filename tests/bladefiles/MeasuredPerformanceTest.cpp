#include "bladefiles/MeasuredPerformance.h"

#include "tests/bladefiles/BladeFileTesting.h"

#include <gtest/gtest.h>

namespace {

TEST(MeasuredPerformance, RunTakesItsEngineSpeedFromTheNamesLastNumber)
{
    TempDir dir;
    const std::string path = dir.File("apcff_4.2x4_0620rd_10042.txt");
    WriteBytes(path, "J       CT       CP       eta\r\n0.144   0.1389   0.0726   0.276\r\n\r\n0.5 -0.01 0.02 -0.25\r\n");
    const MeasuredRun run = ReadMeasuredRun(path);
    EXPECT_EQ(run.rpm, 10042.0);
    EXPECT_EQ(run.source, path);
    ASSERT_EQ(run.points.size(), 2u);
    EXPECT_EQ(run.points[1].advanceRatio, 0.5);
    EXPECT_EQ(run.points[1].thrustCoefficient, -0.01);
    EXPECT_EQ(run.points[1].powerCoefficient, 0.02);
    EXPECT_EQ(run.points[1].efficiency, -0.25);
}

TEST(MeasuredPerformance, StaticFileReadsEachRowsEngineSpeed)
{
    TempDir dir;
    const std::string path = dir.File("apcsf_10x7_static_kt0827.txt");
    WriteBytes(path, "RPM    CT       CP\n2283   0.1409   0.0678\n2586   0.1424   0.0676\n");
    const MeasuredStatic measured = ReadMeasuredStatic(path);
    ASSERT_EQ(measured.points.size(), 2u);
    EXPECT_EQ(measured.points[1].rpm, 2586.0);
    EXPECT_EQ(measured.points[1].thrustCoefficient, 0.1424);
    EXPECT_EQ(measured.points[1].powerCoefficient, 0.0676);
}

// A tunnel run ends by logging its last point again, and may step back:
// the rows come sorted by J, the exact repeats kept as measured.
TEST(MeasuredPerformance, RunRowsAreSortedByJKeepingExactRepeats)
{
    TempDir dir;
    const std::string path = dir.File("apce_16x8_2155od_5027.txt");
    WriteBytes(path, "J CT CP eta\n0.605567 0.005062 0.008603 0.356351\n0.623438 0.000702 0.006441 0.067898\n"
                     "0.621700 0.000723 0.006422 0.069960\n0.621700 0.000723 0.006422 0.069960\n");
    const MeasuredRun run = ReadMeasuredRun(path);
    ASSERT_EQ(run.points.size(), 4u);
    EXPECT_EQ(run.points[0].advanceRatio, 0.605567);
    EXPECT_EQ(run.points[1].advanceRatio, 0.6217);
    EXPECT_EQ(run.points[2].advanceRatio, 0.6217);
    EXPECT_EQ(run.points[3].advanceRatio, 0.623438);
}

constexpr const char* kNoEngineSpeed =
    "has no engine speed at the end of its name (an underscore and the rev/min, as in _4011.txt)";

struct MalformedMeasurement {
    MalformedFile file;
    const char* name;
    bool isRun;
};

void PrintTo(const MalformedMeasurement& c, std::ostream* out) { *out << c.file.fault; }

class MalformedMeasurementFile : public testing::TestWithParam<MalformedMeasurement> {};

TEST_P(MalformedMeasurementFile, IsRefusedNamingTheFileTheLineAndTheFault)
{
    const MalformedMeasurement& c = GetParam();
    TempDir dir;
    const std::string path = dir.File(c.name);
    WriteBytes(path, c.file.content);
    if (c.isRun)
        ExpectBladeFileError([](const std::string& p) { ReadMeasuredRun(p); }, path, c.file.line, c.file.problem);
    else
        ExpectBladeFileError([](const std::string& p) { ReadMeasuredStatic(p); }, path, c.file.line,
                             c.file.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedMeasurementFile,
    testing::Values(
        MalformedMeasurement{{"no engine speed in the name", "J CT CP eta\n0.1 0.1 0.05 0.2\n", 0, kNoEngineSpeed},
                             "apcsf_run.txt", true},
        MalformedMeasurement{{"a negative engine speed in the name", "J CT CP eta\n0.1 0.1 0.05 0.2\n", 0,
                              kNoEngineSpeed},
                             "run_-5.txt", true},
        MalformedMeasurement{{"letters after the engine speed", "J CT CP eta\n0.1 0.1 0.05 0.2\n", 0,
                              kNoEngineSpeed},
                             "run_4011a.txt", true},
        MalformedMeasurement{{"engine speed without its underscore", "J CT CP eta\n0.1 0.1 0.05 0.2\n", 0,
                              kNoEngineSpeed},
                             "run4011.txt", true},
        MalformedMeasurement{{"engine speed zero", "J CT CP eta\n0.1 0.1 0.05 0.2\n", 0,
                              "the engine speed 0000 in its name is not a positive rev/min of at most 9 digits"},
                             "run_0000.txt", true},
        MalformedMeasurement{{"negative J", "J CT CP eta\n-0.1 0.1 0.05 0.2\n0.1 0.1 0.05 0.2\n", 2,
                              "J -0.1 is negative"},
                             "run_4011.txt", true},
        MalformedMeasurement{{"J twice with other figures",
                              "J CT CP eta\n0.1 0.1 0.05 0.2\n0.2 0.1 0.05 0.4\n0.1 0.09 0.05 0.2\n", 4,
                              "J 0.1 is given twice with other figures (lines 2 and 4)"},
                             "run_4011.txt", true},
        MalformedMeasurement{{"static engine speed twice", "RPM CT CP\n2283 0.14 0.07\n2283 0.15 0.07\n", 3,
                              "engine speed 2283 is given twice with other figures (lines 2 and 3)"},
                             "static.txt", false},
        MalformedMeasurement{{"only blank lines", "\n \r\n", 0, "holds only blank lines"}, "run_4011.txt", true},
        MalformedMeasurement{{"static header on a run", "RPM CT CP\n2283 0.14 0.07\n", 1,
                              "expected the header \"J CT CP eta\""},
                             "run_4011.txt", true},
        MalformedMeasurement{{"run header only", "J CT CP eta\n", 1, "no rows under the header \"J CT CP eta\""},
                             "run_4011.txt", true},
        MalformedMeasurement{{"run row too short", "J CT CP eta\n0.1 0.1 0.05\n", 2,
                              "expected 4 columns (J CT CP eta), found 3"},
                             "run_4011.txt", true},
        MalformedMeasurement{{"static row too long", "RPM CT CP\n2283 0.14 0.07 1\n", 2,
                              "expected 3 columns (RPM CT CP), found 4"},
                             "static.txt", false},
        MalformedMeasurement{{"static non-number", "RPM CT CP\n2283 0.14 O.07\n", 2, "\"O.07\" is not a number"},
                             "static.txt", false}),
    [](const testing::TestParamInfo<MalformedMeasurement>& param) {
        std::string name;
        for (const char c : std::string(param.param.file.fault))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
