// Bad text in every option a user can reach: none crashes or hangs, each is
// refused with a message naming the option and what is wrong, exit status 2,
// and nothing is written.
#include "tests/cli/CliFixture.h"

#include "input/InputFields.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

// The bad texts every number is tried with, and what the input rules say of
// each: a double field, resp. the blade count.
enum class Refusal { NotANumber, OutOfRange, TooLong, NotAnInteger };
struct BadText {
    const char* what;
    std::string text;
    Refusal asDouble;
    Refusal asCount;
};

const std::vector<BadText>& BadTexts()
{
    static const std::vector<BadText> texts = {
        {"empty", "", Refusal::NotANumber, Refusal::NotAnInteger},
        {"blanks", " \t ", Refusal::NotANumber, Refusal::NotAnInteger},
        {"huge", "1e300", Refusal::OutOfRange, Refusal::NotAnInteger},
        {"beyond a double", "1e999", Refusal::OutOfRange, Refusal::NotAnInteger},
        {"twenty digits", "99999999999999999999", Refusal::OutOfRange, Refusal::OutOfRange},
        {"non-numeric", "abc", Refusal::NotANumber, Refusal::NotAnInteger},
        {"trailing junk", "12abc", Refusal::NotANumber, Refusal::NotAnInteger},
        {"decimal comma", "1,5", Refusal::NotANumber, Refusal::NotAnInteger},
        {"hexadecimal", "0x10", Refusal::NotANumber, Refusal::NotAnInteger},
        {"nan", "nan", Refusal::NotANumber, Refusal::NotAnInteger},
        {"NaN with a payload", "NaN(123)", Refusal::NotANumber, Refusal::NotAnInteger},
        {"inf", "inf", Refusal::NotANumber, Refusal::NotAnInteger},
        {"-Infinity", "-Infinity", Refusal::NotANumber, Refusal::NotAnInteger},
        {"negative", "-1e6", Refusal::OutOfRange, Refusal::NotAnInteger},
        {"32 digits", std::string(32, '1'), Refusal::TooLong, Refusal::TooLong},
        {"a number whose first 31 characters are fine", "10.00000000000000000000000000000xyz",
         Refusal::TooLong, Refusal::TooLong},
        {"100000 digits", std::string(100000, '9'), Refusal::TooLong, Refusal::TooLong},
    };
    return texts;
}

std::string Expected(const InputFieldInfo& info, Refusal refusal)
{
    const auto bounds = FormatDoubleField(info.minimum) + " and " + FormatDoubleField(info.maximum);
    switch (refusal) {
    case Refusal::NotANumber: return "Please enter a number.";
    case Refusal::OutOfRange:
        return info.isCount ? "Please enter an integer between " + bounds + "."
                            : "Please enter a number between " + bounds + ".";
    case Refusal::TooLong: return "Please enter at most 31 characters.";
    case Refusal::NotAnInteger: return "Please enter a positive integer.";
    }
    return "?";
}

}  // namespace

TEST_F(CliTest, EveryInputOfNewRefusesBadTextWithItsMessage)
{
    WriteBytes(dir.File("kept.tvr"), "old bytes");
    for (const InputFieldInfo& info : InputFields()) {
        for (const BadText& bad : BadTexts()) {
            SCOPED_TRACE(std::string(info.option) + ", " + bad.what);
            const auto start = std::chrono::steady_clock::now();
            const CliOutcome outcome =
                Run({"new", "kept.tvr", "--" + std::string(info.option), bad.text});
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
            EXPECT_EQ(outcome.exitStatus, 2);
            EXPECT_EQ(outcome.out, "");
            const std::string message = Expected(info, info.isCount ? bad.asCount : bad.asDouble);
            EXPECT_EQ(outcome.err, "tavra-cli new: --" + std::string(info.option) + ": " + message + "\n");
            EXPECT_EQ(ReadBytes(dir.File("kept.tvr")), "old bytes");
        }
    }
}

TEST_F(CliTest, SweepRefusesBadTextInFromToAndStep)
{
    const char* names[] = {"FROM", "TO", "STEP"};
    std::vector<std::pair<std::vector<std::string>, std::string>> cases;
    for (const BadText& bad : BadTexts()) {
        if (bad.asDouble == Refusal::OutOfRange)
            continue;  // a number: what it means for a sweep is below
        for (std::size_t position = 0; position < 3; ++position) {
            std::vector<std::string> values{"100", "200", "10"};
            values[position] = bad.text;
            cases.emplace_back(values, std::string(names[position]) + ": " +
                                           Expected(FieldInfo(InputField::Diameter), bad.asDouble));
        }
    }
    const std::string tooMany = " are too many values; a sweep has at most 10000000.";
    cases.insert(cases.end(), {
        {{"1e999", "200", "10"}, "FROM, TO and STEP must be finite numbers."},
        {{"100", "1e999", "10"}, "FROM, TO and STEP must be finite numbers."},
        {{"100", "200", "1e999"}, "FROM, TO and STEP must be finite numbers."},
        {{"1e300", "200", "10"}, "TO must not be less than FROM."},
        {{"100", "-1e6", "10"}, "TO must not be less than FROM."},
        {{"100", "200", "-1e6"}, "STEP must be more than 0."},
        {{"100", "1e300", "10"}, "FROM 100 to TO 1e300 in steps of 10" + tooMany},
        {{"-1e300", "1e300", "99999999999999999999"},
         "FROM -1e300 to TO 1e300 in steps of 99999999999999999999" + tooMany},
    });
    for (const auto& [values, message] : cases) {
        SCOPED_TRACE(message + " " + values[0].substr(0, 40) + " " + values[1].substr(0, 40) +
                     " " + values[2].substr(0, 40));
        // After "--" a text such as "-Infinity" is a value, not an option.
        const CliOutcome outcome = Run({"sweep", "--", "diameter", values[0], values[1], values[2]});
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "tavra-cli sweep: " + message + "\n");
    }
}

// Without "--", a word that starts with a dash and is not a number is taken
// for an option, so the values run short: still a usage error, exit status 2.
TEST_F(CliTest, SweepValueThatLooksLikeAnOptionIsAUsageError)
{
    const CliOutcome outcome = Run({"sweep", "diameter", "100", "-Infinity", "10"});
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "tavra-cli: STEP is required\nRun with --help for more information.\n");
}

TEST_F(CliTest, SweepFromFarOutsideTheRangeSkipsEveryValueNamingEach)
{
    const CliOutcome outcome = Run({"sweep", "blades", "-1e6", "-999990", "5"});
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_EQ(outcome.out, "blades,advance_ratio,thrust_loading,ideal_efficiency,effective_diameter_mm,"
                           "thrust_power_w,tip_mach,stations\n");
    EXPECT_EQ(SplitLines(outcome.err).size(), 3u);
    EXPECT_EQ(SplitLines(outcome.err).front(),
              "tavra-cli sweep: blades -1000000: Please enter a positive integer.");
}

TEST_F(CliTest, SweepRefusesAnInputThatIsNone)
{
    for (const std::string& input : {std::string(), std::string("-1"), std::string(40, 'd')}) {
        SCOPED_TRACE(input);
        const CliOutcome outcome = Run({"sweep", input, "1", "2", "1"});
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, testing::StartsWith("tavra-cli sweep: INPUT " + input + " is not an input;"));
    }
}

// An empty file name is a usage error, never read as "no file given"; one
// the system cannot take is a file error naming it.
TEST_F(CliTest, EmptyOrImpossibleFileNamesAreRefused)
{
    const std::string tooLong(5000, 'f');
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {{"report", ""}, 2, "tavra-cli: CASE: the file name is empty\nRun with --help for more information.\n"},
        {{"json", ""}, 2, "tavra-cli: CASE: the file name is empty\nRun with --help for more information.\n"},
        {{"csv", ""}, 2, "tavra-cli: CASE: the file name is empty\nRun with --help for more information.\n"},
        {{"sweep", "diameter", "100", "200", "10", ""}, 2,
         "tavra-cli: CASE: the file name is empty\nRun with --help for more information.\n"},
        {{"report", "-o", ""}, 2,
         "tavra-cli: --output: the file name is empty\nRun with --help for more information.\n"},
        {{"report", "-o", "-r.txt"}, 2,
         "tavra-cli: --output: the file name -r.txt starts with '-'; write ./-r.txt to mean a file of "
         "that name\nRun with --help for more information.\n"},
        {{"template", "-o", "--"}, 2,
         "tavra-cli: --output: the file name -- starts with '-'; write ./-- to mean a file of that "
         "name\nRun with --help for more information.\n"},
        {{"optimum", "-o", "-y.csv"}, 2,
         "tavra-cli: --output: the file name -y.csv starts with '-'; write ./-y.csv to mean a file of "
         "that name\nRun with --help for more information.\n"},
        {{"solid", "-o", "-x.stl"}, 2,
         "tavra-cli: --output: the file name -x.stl starts with '-'; write ./-x.stl to mean a file of "
         "that name\nRun with --help for more information.\n"},
        {{"drive", "-o", "-d.csv"}, 2,
         "tavra-cli: --output: the file name -d.csv starts with '-'; write ./-d.csv to mean a file of "
         "that name\nRun with --help for more information.\n"},
        {{"new", ""}, 2, "tavra-cli: OUT: the file name is empty\nRun with --help for more information.\n"},
        {{"new", "x.tvr", "--from", ""}, 2,
         "tavra-cli: --from: the file name is empty\nRun with --help for more information.\n"},
        {{"report", tooLong}, 1,
         "tavra-cli report: cannot open " + tooLong + ": " + dir.File(tooLong) + " contains an invalid path.\n"},
        {{"new", tooLong}, 1,
         "tavra-cli new: cannot write " + tooLong + ": " + tooLong + " contains an invalid path.\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::PrintToString(k.arguments).substr(0, 60));
        const CliOutcome outcome = Run(k.arguments);
        EXPECT_EQ(outcome.exitStatus, k.status);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, k.err);
    }
    for (const char* written : {"x.tvr", "-r.txt", "--", "-y.csv", "-x.stl", "-d.csv"})
        EXPECT_FALSE(std::filesystem::exists(dir.File(written))) << written;
}

// The name is text, not a number: empty, 70,000 bytes or not UTF-8, it is
// written whole.
TEST_F(CliTest, NewTakesAnyNameWhole)
{
    const std::string huge(70000, 'n');
    const struct {
        std::string given;
        std::string stored;  // Windows-1252
    } cases[] = {{"", ""}, {huge, huge}, {"Caf\xC3\xA9 \xFF", "Caf\xE9 ?"}, {"-1e6", "-1e6"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.given.size());
        const CliOutcome outcome = Run({"new", "named.tvr", "--name", k.given});
        EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
        EXPECT_EQ(Opened(dir.File("named.tvr"))->m_caseName, k.stored);
    }
}

TEST_F(CliTest, AnalyzeRefusesBadTextInEachOption)
{
    const std::string usage = "\nRun with --help for more information.\n";
    const std::string overLong = "10.00000000000000000000000000000xyz";
    const struct {
        const char* option;
        std::string text;
        std::string err;
    } cases[] = {
        {"--speed", "", "tavra-cli: --speed: Please enter a number." + usage},
        {"--speed", "nan", "tavra-cli analyze: --speed nan: Please enter a number, or FROM:TO:STEP.\n"},
        {"--speed", "1e999", "tavra-cli analyze: --speed 1e999: Please enter a number, or FROM:TO:STEP.\n"},
        {"--speed", overLong, "tavra-cli analyze: --speed " + overLong + ": Please enter at most 31 characters.\n"},
        {"--speed", "1:2:" + overLong,
         "tavra-cli analyze: --speed 1:2:" + overLong + ": STEP: Please enter at most 31 characters.\n"},
        {"--speed", "-1e6",
         "tavra-cli analyze: An airspeed of -1000000 m/s cannot be analysed; it must be a finite "
         "number of 0 m/s or more.\n"},
        {"--engine-speed", "", "tavra-cli: --engine-speed: Please enter a number." + usage},
        {"--engine-speed", "abc",
         "tavra-cli analyze: --engine-speed abc: Please enter a number, or FROM:TO:STEP.\n"},
        {"--engine-speed", overLong,
         "tavra-cli analyze: --engine-speed " + overLong + ": Please enter at most 31 characters.\n"},
        {"--engine-speed", "-1e6",
         "tavra-cli analyze: An engine speed of -1000000 Hz cannot be analysed; it must be a "
         "finite number above 0 Hz.\n"},
        {"--max-lift", "", "tavra-cli: --max-lift: Please enter a number." + usage},
        {"--max-lift", "inf", "tavra-cli analyze: --max-lift inf: Please enter a number.\n"},
        {"--max-lift", overLong,
         "tavra-cli analyze: --max-lift " + overLong + ": Please enter at most 31 characters.\n"},
        {"--max-lift", "-1e6",
         "tavra-cli analyze: The largest lift coefficient of -1000000 cannot be used; it must be "
         "a finite number above 0.\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.option) + " " + k.text);
        const CliOutcome outcome = Run({"analyze", k.option, k.text});
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, k.err);
    }
    const CliOutcome emptyCase = Run({"analyze", ""});
    EXPECT_EQ(emptyCase.exitStatus, 2);
    EXPECT_EQ(emptyCase.err, "tavra-cli: CASE: the file name is empty" + usage);
}

// "--opt=" is an empty value, exactly as "--opt ''" is, for every option of
// every command; it never takes the next word as its value.
TEST_F(CliTest, EmptyValueAfterEqualsIsAnEmptyValue)
{
    std::vector<std::vector<std::string>> options = {
        {"new", "out.tvr", "--name"},  {"new", "out.tvr", "--from"}, {"report", "--output"},
        {"template", "--output"},      {"template", "--page"},       {"template", "--margin"},
        {"analyze", "--speed"},        {"analyze", "--engine-speed"}, {"analyze", "--max-lift"},
    };
    for (const InputFieldInfo& info : InputFields())
        options.push_back({"new", "out.tvr", "--" + std::string(info.option)});
    for (const std::vector<std::string>& option : options) {
        const std::string name = option.back();
        SCOPED_TRACE(option.front() + " " + name);
        std::vector<std::string> spaced(option.begin(), option.end());
        spaced.push_back("");
        std::vector<std::string> joined(option.begin(), option.end() - 1);
        joined.push_back(name + "=");
        const CliOutcome expected = Run(spaced);
        const CliOutcome outcome = Run(joined);
        EXPECT_EQ(outcome.exitStatus, expected.exitStatus);
        EXPECT_EQ(outcome.out, expected.out);
        EXPECT_EQ(outcome.err, expected.err);
        EXPECT_THAT(outcome.err, testing::Not(testing::HasSubstr("required")));
    }

    // The two: an empty name, and the next option still read.
    const CliOutcome named = Run({"new", "out.tvr", "--name=", "--diameter=89.5"});
    ASSERT_EQ(named.exitStatus, 0) << named.err;
    const auto document = Opened(dir.File("out.tvr"));
    EXPECT_EQ(document->m_caseName, "");
    EXPECT_EQ(document->m_case.m_diameter, 0.0895);
    EXPECT_EQ(Run({"new", "out.tvr", "--temperature="}).err,
              "tavra-cli new: --temperature: Please enter a number.\n");
}
