#include "tests/cli/CliFixture.h"

#include "analysis/PerformanceSweep.h"
#include "export/PerformanceCsv.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

AnalysedPropeller PropellerOf(const CTavrinDoc& document, double maxLift = 1.2)
{
    return AnalysedDesign(document.m_case, document.m_stations, document.ValidStationCount(),
                          maxLift);
}

// The first two columns of each row: "airspeed,engine speed".
std::vector<std::string> OperatingPoints(const std::string& csv)
{
    std::vector<std::string> points;
    const std::vector<std::string> lines = SplitLines(csv);
    for (std::size_t i = 1; i < lines.size(); ++i)
        points.push_back(lines[i].substr(0, lines[i].find(',', lines[i].find(',') + 1)));
    return points;
}

// Field `index` (from 0) of a CSV row without quoted fields.
std::string Field(const std::string& row, std::size_t index)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i)
        start = row.find(',', start) + 1;
    return row.substr(start, row.find(',', start) - start);
}

}  // namespace

// Without ranges: the airspeed sweep from static thrust to 1.5 times the design
// airspeed, then the engine-speed sweep, exactly as the analysis gives them.
TEST_F(CliTest, AnalyzeWithoutRangesWritesBothDesignSweeps)
{
    const CliOutcome outcome = Run({"analyze"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.err, "");
    const CTavrinDoc document;
    const AnalysedPropeller propeller = PropellerOf(document);
    std::vector<SweepPoint> expected = DesignAirspeedSweep(propeller, 31);
    const std::vector<SweepPoint> engine = DesignEngineSpeedSweep(propeller, 21);
    expected.insert(expected.end(), engine.begin(), engine.end());
    EXPECT_EQ(outcome.out, PerformanceCsv(expected));

    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 1u + 31u + 21u);
    EXPECT_EQ(lines[0], "airspeed_m_s,engine_speed_hz,advance_ratio,thrust_n,aircraft_drag_n,"
                        "thrust_to_drag,torque_nm,power_w,efficiency,thrust_coefficient,"
                        "power_coefficient,converged,warnings");
    // At rest there is no drag to set the thrust against, and no efficiency.
    EXPECT_THAT(lines[1], StartsWith("0,400,0,"));
    EXPECT_THAT(lines[1], HasSubstr(",0,,"));
    EXPECT_THAT(lines[31], StartsWith("75,400,"));
    EXPECT_THAT(lines[32], StartsWith("50,200,"));
    EXPECT_THAT(lines[52], StartsWith("50,600,"));
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(Field(lines[i], 11), "1") << "every station converged, row " << i;
}

TEST_F(CliTest, AnalyzeRangesGiveTheirValuesAtTheOtherDesignValue)
{
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> points;
    };
    const Case cases[] = {
        {{"--speed", "0:10:2.5"}, {"0,400", "2.5,400", "5,400", "7.5,400", "10,400"}},
        {{"--speed", "0:0.3:0.1"}, {"0,400", "0.1,400", "0.2,400", "0.3,400"}},
        {{"--speed", "60"}, {"60,400"}},
        {{"--engine-speed", "300:500:100"}, {"50,300", "50,400", "50,500"}},
        {{"--engine-speed", "300:450:100"}, {"50,300", "50,400"}},
        {{"--speed", "40:50:10", "--engine-speed", "350:450:100"},
         {"40,350", "50,350", "40,450", "50,450"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.arguments[1]);
        std::vector<std::string> arguments{"analyze"};
        arguments.insert(arguments.end(), k.arguments.begin(), k.arguments.end());
        const CliOutcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitStatus, 0);
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(OperatingPoints(outcome.out), k.points);
    }
}

// The blade, the air, the aircraft and the design point all come from the
// case file; the lift limit from --max-lift.
TEST_F(CliTest, AnalyzeTakesTheCaseFileAndTheLiftLimit)
{
    const std::string path = WriteCase("fast.tvr", [](CTavrinDoc& d) {
        d.m_case.m_airspeed = 80.0;
        d.m_case.m_engineSpeed = 300.0;
        d.m_case.m_numBlades = 3;
    });
    const CliOutcome outcome = Run({"analyze", path});
    EXPECT_EQ(outcome.exitStatus, 0);
    const std::unique_ptr<CTavrinDoc> document = Opened(path);
    const AnalysedPropeller propeller = PropellerOf(*document);
    std::vector<SweepPoint> expected = DesignAirspeedSweep(propeller, 31);
    const std::vector<SweepPoint> engine = DesignEngineSpeedSweep(propeller, 21);
    expected.insert(expected.end(), engine.begin(), engine.end());
    EXPECT_EQ(outcome.out, PerformanceCsv(expected));
    EXPECT_THAT(SplitLines(outcome.out)[31], StartsWith("120,300,"));

    const CliOutcome limited = Run({"analyze", "--speed", "0", "--max-lift", "0.8"});
    EXPECT_EQ(limited.exitStatus, 0);
    const double at[] = {0.0};
    EXPECT_EQ(limited.out,
              PerformanceCsv(SweepAirspeeds(PropellerOf(CTavrinDoc(), 0.8), at, 400.0)));
    EXPECT_NE(limited.out, Run({"analyze", "--speed", "0"}).out);
}

TEST_F(CliTest, AnalyzeRefusesWhatItCannotAnalyse)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--speed", "fast"}, "--speed fast: Please enter a number, or FROM:TO:STEP."},
        {{"--speed", "1:2"}, "--speed 1:2: Please enter a number, or FROM:TO:STEP."},
        {{"--speed", "1:2:3:4"}, "--speed 1:2:3:4: Please enter a number, or FROM:TO:STEP."},
        {{"--speed", "10:0:1"}, "--speed 10:0:1: TO must not be less than FROM."},
        {{"--engine-speed", "100:200:0"}, "--engine-speed 100:200:0: STEP must be more than 0."},
        {{"--speed", "0:100:0.0001"},
         "--speed 0:100:0.0001: too many values; at most 1000000 points can be analysed."},
        {{"--speed", "0:300:0.25", "--engine-speed", "1:1000:1"},
         "--speed and --engine-speed together make too many points; at most 1000000 can be "
         "analysed."},
        {{"--speed", "-5:5:5"},
         "An airspeed of -5 m/s cannot be analysed; it must be a finite number of 0 m/s or more."},
        {{"--engine-speed", "0"},
         "An engine speed of 0 Hz cannot be analysed; it must be a finite number above 0 Hz."},
        {{"--speed", "0:400:100"}, "--speed 0:400:100: must be at most 300 m/s."},
        {{"--engine-speed", "2000.5"}, "--engine-speed 2000.5: must be at most 2000 Hz."},
        {{"--rpm", "1e300"}, "--rpm 1e300: must be at most 120000 rev/min."},
        {{"--temperature", "1e6"}, "--temperature 1e6: must be from -45 to 40 deg C, as a case's input."},
        {{"--pressure-altitude", "-2.5"},
         "--pressure-altitude -2.5: must be from -2 to 5 km, as a case's input."},
        {{"--max-lift", "high"}, "--max-lift high: Please enter a number."},
        {{"--max-lift", "-1"},
         "The largest lift coefficient of -1 cannot be used; it must be a finite number above 0."},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message);
        std::vector<std::string> command{"analyze"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const CliOutcome outcome = Run(command);
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "tavra-cli analyze: " + message + "\n");
    }

    const CliOutcome missing = Run({"analyze", "missing.tvr"});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_THAT(missing.err, StartsWith("tavra-cli analyze: cannot open missing.tvr: "));
}

TEST_F(CliTest, AnalyzeHasItsHelp)
{
    const CliOutcome help = Run({"analyze", "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.err, "");
    for (const char* mention :
         {"CASE", "--speed FROM:TO:STEP", "--engine-speed FROM:TO:STEP", "--max-lift CL",
          "thrust_to_drag", "1.5 times the design airspeed"})
        EXPECT_THAT(help.out, HasSubstr(mention));
    EXPECT_THAT(Run({"--help"}).out, HasSubstr("analyze"));
}
