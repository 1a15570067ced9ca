#include "tests/cli/CliFixture.h"

#include "cli/DesignSweep.h"
#include "input/InputFields.h"
#include "propeller/StationSweep.h"

#include <charconv>
#include <cstdint>

using testing::HasSubstr;

namespace {

std::string Shortest(double value)
{
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The sweep row a case made by `new` with that one option must give, from
// its full station table.
std::string ExpectedRow(const std::string& firstColumn, const CTavrinDoc& doc)
{
    const CPropellerCase& c = doc.m_case;
    const CBladeStation& outermost = doc.m_stations[doc.ValidStationCount() - 1];
    return firstColumn + "," + Shortest(3.141592653589793 * c.m_speedRatio) + "," +
           Shortest(c.m_thrustLoading) + "," + Shortest(c.m_idealEfficiency) + "," +
           Shortest(c.m_effectiveDiameterRatio * c.m_diameter * 1000.0) + "," +
           Shortest(c.m_dynamicPressure * c.m_airspeed * c.m_dragArea) + "," +
           Shortest(outermost.m_mach) + "," + std::to_string(c.m_numStations);
}

constexpr const char* kFigures =
    ",advance_ratio,thrust_loading,ideal_efficiency,effective_diameter_mm,thrust_power_w,"
    "tip_mach,stations";

}  // namespace

// Every row is exactly what the case file `new` writes for that value gives.
TEST_F(CliTest, SweepRowsAreTheCasesNewWouldWrite)
{
    struct Sweep {
        std::vector<std::string> arguments;
        std::vector<std::string> values;
    };
    const Sweep sweeps[] = {
        {{"diameter", "150", "200", "10"}, {"150", "160", "170", "180", "190", "200"}},
        {{"airspeed", "50", "50.5", "0.1"}, {"50", "50.1", "50.2", "50.3", "50.4", "50.5"}},
        {{"effective-aoa", "-5", "25", "7.5"}, {"-5", "2.5", "10", "17.5", "25"}},
        {{"temperature", "-45", "40", "42.5"}, {"-45", "-2.5", "40"}},
        {{"blades", "1", "3", "1"}, {"1", "2", "3"}},
        {{"spacing", "1", "25", "12"}, {"1", "13", "25"}},
        {{"humidity", "0", "0", "1"}, {"0"}},
    };
    for (const Sweep& sweep : sweeps) {
        const std::string& input = sweep.arguments[0];
        SCOPED_TRACE(input);
        std::vector<std::string> arguments{"sweep"};
        arguments.insert(arguments.end(), sweep.arguments.begin(), sweep.arguments.end());
        const CliOutcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitStatus, 0);
        EXPECT_EQ(outcome.err, "");
        const std::vector<std::string> lines = SplitLines(outcome.out);
        ASSERT_EQ(lines.size(), 1 + sweep.values.size());
        EXPECT_EQ(lines[0], input + kFigures);
        for (std::size_t i = 0; i < sweep.values.size(); ++i) {
            const std::string& value = sweep.values[i];
            ASSERT_EQ(Run({"new", "row.tvr", "--" + input, value}).exitStatus, 0);
            EXPECT_EQ(lines[i + 1], ExpectedRow(value, *Opened(dir.File("row.tvr"))));
        }
    }
}

TEST_F(CliTest, SweepStartsFromACaseFile)
{
    const std::string path = WriteCase("wide.tvr", [](CTavrinDoc& d) {
        d.m_case.m_diameter = 0.3;
        d.m_case.m_numBlades = 4;
    });
    const CliOutcome outcome = Run({"sweep", "spacing", "1", "2", "0.5", path});
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_EQ(outcome.err,
              "tavra-cli sweep: spacing 1: A diameter of 300 mm at a station spacing of 1 mm "
              "needs 145 blade stations; at most 100 are possible.\n");
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(Run({"new", "row.tvr", "--from", path, "--spacing", "1.5"}).exitStatus, 0);
    EXPECT_EQ(lines[1], ExpectedRow("1.5", *Opened(dir.File("row.tvr"))));
    EXPECT_THAT(lines[1], testing::EndsWith(",97"));
    EXPECT_THAT(lines[2], testing::StartsWith("2,"));
}

TEST_F(CliTest, SweepSkipsRefusedValuesNamingEach)
{
    const CliOutcome outcome = Run({"sweep", "blades", "0", "2", "0.5"});
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_EQ(outcome.err, "tavra-cli sweep: blades 0: Please enter an integer between 1 and 25.\n"
                           "tavra-cli sweep: blades 0.5: Please enter a positive integer.\n"
                           "tavra-cli sweep: blades 1.5: Please enter a positive integer.\n");
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[1], testing::StartsWith("1,"));
    EXPECT_THAT(lines[2], testing::StartsWith("2,"));

    const CliOutcome beyond = Run({"sweep", "diameter", "40", "60", "10"});
    EXPECT_EQ(beyond.exitStatus, 2);
    EXPECT_EQ(beyond.err,
              "tavra-cli sweep: diameter 40: Please enter a number between 50 and 500.\n");
    EXPECT_EQ(SplitLines(beyond.out).size(), 3u);
}

TEST_F(CliTest, SweepRefusesWhatIsNotASweep)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"name", "1", "2", "1"},
         "INPUT name is not an input; it is one of pressure-altitude, humidity, temperature, "
         "drag-area, engine-speed, airspeed, zero-lift-aoa, spacing, effective-aoa, diameter, "
         "blades."},
        {{"diameter", "abc", "200", "10"}, "FROM: Please enter a number."},
        {{"diameter", "100", "inf", "10"}, "TO: Please enter a number."},
        {{"diameter", "100", "200", "-0"}, "STEP: Please enter a number."},
        {{"diameter", "100", "200", "0"}, "STEP must be more than 0."},
        {{"diameter", "100", "200", "-5"}, "STEP must be more than 0."},
        {{"diameter", "200", "100", "10"}, "TO must not be less than FROM."},
        {{"diameter", "100", "1e400", "10"}, "FROM, TO and STEP must be finite numbers."},
        {{"diameter", "0", "1e300", "1"},
         "FROM 0 to TO 1e300 in steps of 1 are too many values; a sweep has at most 10000000."},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message);
        std::vector<std::string> command{"sweep"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const CliOutcome outcome = Run(command);
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "tavra-cli sweep: " + message + "\n");
    }
}

TEST_F(CliTest, SweepOfManyValuesEndsOnTheLastOne)
{
    const CliOutcome outcome = Run({"sweep", "diameter", "50", "500", "0.01"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.err, "");
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 1u + 45001u);
    EXPECT_THAT(lines[1], testing::StartsWith("50,"));
    EXPECT_THAT(lines[2], testing::StartsWith("50.01,"));
    EXPECT_THAT(lines[12346], testing::StartsWith("173.45,"));
    EXPECT_THAT(lines.back(), testing::StartsWith("500,"));
}

namespace {

// 64-bit FNV-1a: a fingerprint of a long output.
std::uint64_t Fingerprint(const std::string& bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

}  // namespace

// Two long sweeps, each with rows and skipped values of both kinds (refused
// by the input rules, and needing more than 100 stations), give their
// standard output and error byte for byte as they always did: the lengths
// and fingerprints were taken from the sweep as it wrote each refusal with
// its own two writes and built every refusal sentence in advance.
TEST_F(CliTest, LongSweepsWriteTheirOutputByteForByteAsBefore)
{
    const std::string fine = WriteCase("fine.tvr", [](CTavrinDoc& d) { d.m_case.m_stationSpacing = 0.001; });
    struct Expected {
        std::vector<std::string> arguments;
        std::size_t outSize;
        std::uint64_t outFingerprint;
        std::size_t errSize;
        std::uint64_t errFingerprint;
    };
    const Expected sweeps[] = {
        {{"sweep", "diameter", "40", "520", "0.005", fine}, 3927453, 0xe8950084e101dd0eu, 8569680,
         0x3e5d46f2f924e227u},
        {{"sweep", "spacing", "0", "30", "0.0003"}, 9749361, 0xa6058ad4d906900fu, 1474511, 0xb22266beba33937du},
    };
    for (const Expected& sweep : sweeps) {
        SCOPED_TRACE(sweep.arguments[1]);
        const CliOutcome outcome = Run(sweep.arguments);
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out.size(), sweep.outSize);
        EXPECT_EQ(Fingerprint(outcome.out), sweep.outFingerprint);
        EXPECT_EQ(outcome.err.size(), sweep.errSize);
        EXPECT_EQ(Fingerprint(outcome.err), sweep.errFingerprint);
    }
}

// The skipped values' lines reach the error sink whole and in chunks, not
// one call (two writes on the standard error) for each.
TEST(DesignSweepTest, SkippedValuesReachTheErrorSinkInChunks)
{
    const CPropellerCase start;
    std::vector<std::string> chunks;
    std::size_t rowBytes = 0;
    const SweepOutcome outcome = RunDesignSweep(
        start, FieldInfo(InputField::Diameter), SweepRange{40.0, 60.0, 0.005},
        [&](std::string_view text) { rowBytes += text.size(); },
        [&](std::string_view text) { chunks.emplace_back(text); });
    EXPECT_EQ(outcome.skipped, 2000u);  // 40 to 49.995 mm
    EXPECT_EQ(outcome.rows, 2001u);
    ASSERT_FALSE(chunks.empty());
    EXPECT_LE(chunks.size(), 3u);
    std::string all;
    for (const std::string& chunk : chunks) {
        EXPECT_EQ(chunk.back(), '\n');
        all += chunk;
    }
    const std::vector<std::string> lines = SplitLines(all);
    ASSERT_EQ(lines.size(), 2000u);
    EXPECT_EQ(lines.front(), "diameter 40: Please enter a number between 50 and 500.");
    EXPECT_EQ(lines.back(), "diameter 49.995: Please enter a number between 50 and 500.");
}
