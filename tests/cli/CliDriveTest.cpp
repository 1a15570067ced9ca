#include "tests/cli/CliFixture.h"

#include "analysis/AnalysedPropeller.h"
#include "analysis/PerformanceSweep.h"
#include "drive/DriveFile.h"
#include "drive/DrivePoint.h"
#include "export/DriveCsv.h"
#include "optimum/OptimumBlade.h"
#include "propeller/PropellerCase.h"
#include "tests/drive/DriveTesting.h"
#include "tests/support/ValidationDir.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

const std::vector<std::string> kMotorAndBattery{
    "--kv", "1500", "--motor-resistance", "0.05", "--no-load-current", "1", "--cells", "6",
    "--cell-resistance", "0.003", "--capacity", "2200", "--esc-resistance", "0.01"};

std::vector<std::string> With(std::vector<std::string> words, const std::vector<std::string>& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

std::vector<std::string> Fields(const std::string& row)
{
    std::vector<std::string> fields;
    std::stringstream in(row);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    if (!row.empty() && row.back() == ',')
        fields.emplace_back();
    return fields;
}

double Number(const std::string& text)
{
    double value = NAN;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

using CliDrive = CliTest;

TEST_F(CliDrive, GridOnTheDefaultCaseIsTheDriveModelsPointsRowByRow)
{
    const CliOutcome outcome =
        Run(With({"drive"}, With(kMotorAndBattery, {"--throttle", "0.5:1:0.25", "--blade", "optimum"})));
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 1u + 3u * 31u);
    EXPECT_EQ(lines[0], kDriveCsvHeader);
    EXPECT_THAT(lines[0], StartsWith("airspeed_m_s,throttle,voltage_v,current_a,rpm,thrust_n,"
                                     "aircraft_drag_n,shaft_power_w,electrical_power_w,"
                                     "motor_efficiency,propeller_efficiency,drive_efficiency"));
    EXPECT_THAT(lines[0], testing::EndsWith("battery_current_a,endurance_min,warnings"));
    // Throttle outermost, the airspeeds of the case's sweep within.
    const PropellerLoad load = LoadOf(DesignOptimumBlade(CPropellerCase{}).propeller);
    std::size_t line = 1;
    for (const double throttle : {0.5, 0.75, 1.0})
        for (const double V : EvenlySpaced(0.0, 75.0, 31)) {
            std::string row;
            AppendDriveCsvRow(row, SolveDrivePoint(load, SixCellDrive(), V, throttle));
            EXPECT_EQ(lines[line] + "\n", row) << "line " << line;
            ++line;
        }
}

TEST_F(CliDrive, LevelFlightRowsBalanceThrustAndDragOrSayWhyNot)
{
    const CliOutcome outcome =
        Run(With({"drive", "--level", "--blade", "optimum", "--speed", "0:90:10"}, kMotorAndBattery));
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], "0,1,,,,,,,,,,,,,,,,At 0 m/s the aircraft has no drag for the thrust to equal.");
    int balanced = 0, beyond = 0;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string> f = Fields(lines[i]);
        ASSERT_EQ(f.size(), 18u) << lines[i];
        if (f[5].empty()) {
            EXPECT_THAT(f[17], HasSubstr("beyond the top speed"));
            ++beyond;
            continue;
        }
        ++balanced;
        EXPECT_NEAR(Number(f[5]), Number(f[6]), 1e-6 * Number(f[6])) << lines[i];
        EXPECT_LT(Number(f[1]), 1.0);
        EXPECT_GT(Number(f[16]), 0.0);  // an endurance in minutes
    }
    EXPECT_GE(balanced, 5);
    EXPECT_GE(beyond, 1);
}

TEST_F(CliDrive, DesignPrintsTheChosenSpeedAndWritesItsOptimumBlade)
{
    const std::string blade = dir.File("design.csv");
    const CliOutcome outcome = Run(With({"drive", "--design", "-o", blade}, kMotorAndBattery));
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 3u);  // the chosen speed's point, then the case's own
    const std::vector<std::string> chosen = Fields(lines[1]);
    EXPECT_EQ(chosen[0], "50");
    EXPECT_NEAR(Number(chosen[5]), Number(chosen[6]), 1e-6 * Number(chosen[6]));
    EXPECT_GE(Number(chosen[11]), Number(Fields(lines[2])[11]));
    EXPECT_THAT(outcome.err, StartsWith("tavra-cli drive: Design the blade for "));
    EXPECT_THAT(outcome.err, HasSubstr("At the case's own 24000 rev/min"));
    std::ifstream in(blade);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "radius_mm,chord_mm,blade_angle_deg,pitch_mm,lift_coefficient,reynolds,mach");
}

TEST_F(CliDrive, DriveFileRoundTripsAndOptionsOverrideItsFields)
{
    const std::string file = dir.File("six.drive.json");
    const auto given = Run(With({"drive", "--save-drive", file, "--speed", "20"}, kMotorAndBattery));
    ASSERT_EQ(given.exitStatus, 0) << given.err;
    EXPECT_EQ(DriveFileText(ReadDriveFile(file)), DriveFileText(SixCellDrive()));
    const auto fromFile = Run({"drive", "--drive", file, "--speed", "20"});
    EXPECT_EQ(fromFile.out, given.out);
    // Four cells instead of the file's six, the rest of the pack as the file has it.
    const auto overridden = Run({"drive", "--drive", file, "--speed", "20", "--cells", "4"});
    Drive four = SixCellDrive();
    std::get<CellPack>(four.supply).cells = 4;
    std::string row;
    AppendDriveCsvRow(row, SolveDrivePoint(LoadOf(AnalysedDesign(CPropellerCase{})), four, 20.0, 1.0));
    EXPECT_EQ(SplitLines(overridden.out).at(1) + "\n", row);
}

TEST_F(CliDrive, NonsenseIsRefusedNamingTheFieldOrTheFile)
{
    const std::string broken = dir.File("broken.drive.json");
    WriteBytes(broken, "{\n  \"tavra\": \"drive\",\n  oops\n}\n");
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } kCases[] = {
        {{"drive"}, 2,
         "tavra-cli drive: drive needs a motor, battery and speed controller: --drive FILE, or "
         "--kv, --motor-resistance and --no-load-current with --cells or --voltage.\n"},
        {{"drive", "--kv", "1500"}, 2,
         "tavra-cli drive: The motor needs --kv, --motor-resistance and --no-load-current (or "
         "--drive FILE).\n"},
        {{"drive", "--kv", "0", "--motor-resistance", "0.05", "--no-load-current", "1", "--cells", "3"}, 2,
         "tavra-cli drive: The motor's Kv is 0; it must be a number above 0 rev/min per volt.\n"},
        {{"drive", "--kv", "900", "--motor-resistance", "-1", "--no-load-current", "1", "--cells", "3"}, 2,
         "tavra-cli drive: The motor's winding resistance is -1; it must be a number above 0 ohm.\n"},
        {{"drive", "--kv", "900", "--motor-resistance", "0.1", "--no-load-current", "1", "--cells", "0"}, 2,
         "tavra-cli drive: The battery's number of cells is 0; it must be 1 or more.\n"},
        {{"drive", "--kv", "900", "--motor-resistance", "0.1", "--no-load-current", "1", "--cells", "3",
          "--voltage", "12"}, 2,
         "tavra-cli drive: --cells and --voltage cannot be given together; give one of them.\n"},
        {{"drive", "--kv", "x", "--motor-resistance", "0.1", "--no-load-current", "1", "--cells", "3"}, 2,
         "tavra-cli drive: --kv x: Please enter a number.\n"},
        {{"drive", "--drive", broken}, 1,
         "tavra-cli drive: " + broken + ", line 3: not JSON: syntax error while parsing object "
         "key - invalid literal; expected string literal.\n"},
        {With({"drive", "-o", "x.csv"}, kMotorAndBattery), 2,
         "tavra-cli drive: -o writes the optimum blade of --design; it goes with --design.\n"},
        {With({"drive", "--speed", "1e300"}, kMotorAndBattery), 2,
         "tavra-cli drive: --speed 1e300: must be at most 300 m/s.\n"},
        {With({"drive", "--throttle", "0:1:0.5"}, kMotorAndBattery), 2,
         "tavra-cli drive: The throttle is 0; it must be above 0 and at most 1.\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const CliOutcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitStatus, c.status);
        EXPECT_EQ(outcome.err, c.err);
    }
}

TEST_F(CliDrive, SharedPropellerFliesLevelOnItsMotor)
{
    const auto data = ValidationDir();
    if (!data)
        GTEST_SKIP() << kNoValidationData;
    std::vector<std::string> arguments{"drive", "--geometry", (*data / "apc_10x7sf/10x7SF-PERF.PE0").string(),
                                       "--diameter", "254", "--blades", "2", "--drag-area", "150",
                                       "--kv", "1000", "--motor-resistance", "0.08",
                                       "--no-load-current", "0.8", "--cells", "3", "--capacity",
                                       "2200", "--level", "--speed", "5:25:5"};
    for (const auto& polar : SortedFilesIn(*data / "polars/naca4412_Ncrit=6")) {
        arguments.push_back("--polar");
        arguments.push_back(polar.string());
    }
    const CliOutcome outcome = Run(arguments);
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 6u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = Fields(lines[i]);
        ASSERT_FALSE(f[5].empty()) << lines[i];
        EXPECT_NEAR(Number(f[5]), Number(f[6]), 1e-5 * Number(f[6])) << lines[i];
    }
}

}  // namespace
