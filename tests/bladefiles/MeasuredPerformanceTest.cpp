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
        MalformedMeasurement{{"no engine speed in the name", "J CT CP eta\n0.1 0.1 0.05 0.2\n", 0,
                              "has no engine speed in its name (the rev/min as its last number, as in "
                              "_4011.txt)"},
                             "apcsf_run.txt", true},
        MalformedMeasurement{{"engine speed zero", "J CT CP eta\n0.1 0.1 0.05 0.2\n", 0,
                              "the engine speed 0000 in its name is not a positive rev/min"},
                             "run_0000.txt", true},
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
