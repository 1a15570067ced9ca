#include "tests/cli/CliFixture.h"

#include "report/ComposeReport.h"
#include "report/ReportText.h"

#include <filesystem>

using testing::HasSubstr;

namespace {

// The report text of a document, as the text report file would hold it.
std::string ReportOf(const CTavrinDoc& document) { return ReportFileText(ComposeReport(document)); }

// Every line but the time stamp (line 3), which changes by the minute.
void ExpectSameReport(const std::string& actual, const std::string& expected)
{
    std::vector<std::string> actualLines = SplitLines(actual);
    std::vector<std::string> expectedLines = SplitLines(expected);
    ASSERT_EQ(actualLines.size(), expectedLines.size());
    ASSERT_GT(actualLines.size(), 3u);
    EXPECT_NE(actualLines[2], "");
    actualLines[2] = expectedLines[2] = "";
    EXPECT_EQ(actualLines, expectedLines);
    EXPECT_EQ(actual.size() - actual.find_last_not_of('\n'),
              expected.size() - expected.find_last_not_of('\n'));
}

}  // namespace

TEST_F(CliTest, ReportOfTheDefaultCase)
{
    const CliOutcome outcome = Run({"report"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.err, "");
    ExpectSameReport(outcome.out, ReportOf(CTavrinDoc()));
    EXPECT_THAT(outcome.out, HasSubstr("Default Prop Case - An F2C Example\n"));
    // Nothing is written beside it: no text report file in the working folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(CliTest, ReportOfACaseFileToStandardOutputOrAFile)
{
    const std::string path = WriteCase("big.tvr", [](CTavrinDoc& d) {
        d.m_caseName = "Big \xE9prop";  // Windows-1252, kept as such in the report
        d.m_case.m_diameter = 0.21;
        d.m_case.m_stationSpacing = 0.001;
        d.m_case.m_numBlades = 3;
    });
    const std::string expected = ReportOf(*Opened(path));
    // 100 station rows where the default case has 16.
    EXPECT_EQ(SplitLines(expected).size(), SplitLines(ReportOf(CTavrinDoc())).size() + 84u);

    const CliOutcome toOut = Run({"report", "big.tvr"});
    EXPECT_EQ(toOut.exitStatus, 0);
    EXPECT_EQ(toOut.err, "");
    ExpectSameReport(toOut.out, expected);
    EXPECT_THAT(toOut.out, HasSubstr("Big \xE9prop\n"));

    WriteBytes(dir.File("old.txt"), "old report");
    const CliOutcome toFile = Run({"report", path, "-o", "old.txt"});
    EXPECT_EQ(toFile.exitStatus, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(toFile.err, "");
    ExpectSameReport(ReadBytes(dir.File("old.txt")), expected);
}

TEST_F(CliTest, EmptyCaseFileIsTheDefaultCase)
{
    WriteBytes(dir.File("empty.tvr"), "");
    const CliOutcome outcome = Run({"report", "empty.tvr"});
    EXPECT_EQ(outcome.exitStatus, 0);
    ExpectSameReport(outcome.out, ReportOf(CTavrinDoc()));
}

// Every command that reads a case refuses the same bad files the same way.
TEST_F(CliTest, BadCaseFilesExitWithOneNamingTheFileAndTheCause)
{
    CTavrinDoc document;
    const std::string bytes = CaseFileBytes(document);
    WriteBytes(dir.File("truncated.tvr"), bytes.substr(0, bytes.size() - 1));
    WriteBytes(dir.File("name-only.tvr"), bytes.substr(0, 35));
    WriteCase("huge.tvr", [](CTavrinDoc& d) {
        d.m_case.m_diameter = 0.5;
        d.m_case.m_stationSpacing = 0.001;
    });
    std::filesystem::create_directory(dir.Path() / "folder.tvr");
    const std::string full = dir.Path().string() + "/";

    const std::pair<const char*, std::string> files[] = {
        {"missing.tvr", "cannot open missing.tvr: " + full + "missing.tvr was not found."},
        {"truncated.tvr", "cannot open truncated.tvr: Unexpected file format."},
        {"name-only.tvr", "cannot open name-only.tvr: Unexpected file format."},
        {"huge.tvr", "cannot open huge.tvr: " + full +
                         "huge.tvr holds a case that cannot be computed. A diameter of 500 mm at "
                         "a station spacing of 1 mm needs 245 blade stations; at most 100 are "
                         "possible."},
        {"folder.tvr", "cannot open folder.tvr: "},
    };
    const std::vector<std::vector<std::string>> commands = {
        {"report"},
        {"json"},
        {"csv"},
        {"new", "out.tvr", "--from"},
        {"sweep", "diameter", "50", "60", "10"}};
    for (const auto& [file, message] : files) {
        for (std::vector<std::string> arguments : commands) {
            SCOPED_TRACE(arguments[0] + " " + file);
            arguments.push_back(file);
            const CliOutcome outcome = Run(arguments);
            EXPECT_EQ(outcome.exitStatus, 1);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err.rfind("tavra-cli " + arguments[0] + ": " + message, 0), 0u)
                << outcome.err;
            EXPECT_EQ(outcome.err.back(), '\n');
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.tvr")));
}

TEST_F(CliTest, OutputThatCannotBeWrittenExitsWithOne)
{
    CliRunOptions full{dir.Path(), "/dev/full"};
    const CliOutcome toFullDisk = RunCli({"report"}, full);
    EXPECT_EQ(toFullDisk.exitStatus, 1);
    EXPECT_EQ(toFullDisk.err,
              "tavra-cli report: cannot write to the standard output: No space left on device\n");

    const CliOutcome toMissingFolder = Run({"report", "-o", "no/such/folder/r.txt"});
    EXPECT_EQ(toMissingFolder.exitStatus, 1);
    EXPECT_THAT(toMissingFolder.err,
                HasSubstr("tavra-cli report: cannot write no/such/folder/r.txt: "));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}
