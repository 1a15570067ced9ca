#include "tests/cli/CliFixture.h"

using testing::HasSubstr;

TEST_F(CliTest, VersionAndHelpGoToStandardOutput)
{
    const CliOutcome version = Run({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "tavra-cli 0.1\n");
    EXPECT_EQ(version.err, "");

    const CliOutcome help = Run({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.err, "");
    for (const char* command : {"report", "json", "csv", "new", "template", "sweep", "Exit status"})
        EXPECT_THAT(help.out, HasSubstr(command));
}

TEST_F(CliTest, EachCommandHasItsHelp)
{
    const std::pair<const char*, std::vector<const char*>> commands[] = {
        {"report", {"CASE", "--output FILE"}},
        {"json", {"CASE"}},
        {"csv", {"CASE"}},
        {"new", {"OUT.tvr", "--from CASE.tvr", "--name TEXT", "--temperature DEG_C",
                 "--pressure-altitude KM", "--humidity PERCENT", "--airspeed M_S",
                 "--engine-speed HZ", "--drag-area CM2", "--blades N", "--effective-aoa DEG",
                 "--zero-lift-aoa DEG", "--diameter MM", "--spacing MM"}},
        {"template", {"CASE", "--output FILE.svg", "--page WIDTHxHEIGHT", "210x297", "--margin MM"}},
        {"sweep", {"INPUT", "FROM", "TO", "STEP", "CASE", "pressure-altitude, humidity"}},
    };
    for (const auto& [command, mentions] : commands) {
        SCOPED_TRACE(command);
        const CliOutcome help = Run({command, "--help"});
        EXPECT_EQ(help.exitStatus, 0);
        EXPECT_EQ(help.err, "");
        for (const char* mention : mentions)
            EXPECT_THAT(help.out, HasSubstr(mention));
    }
}

TEST_F(CliTest, UsageErrorsExitWithTwoAndSayWhatIsWrong)
{
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "A subcommand is required"},
        {{"print"},
         "unknown command print; the commands are report, json, csv, new, template, sweep, analyze, "
         "optimum, trim, solid, drive, polar, strength, materials."},
        {{"report", "--colour"}, "--colour"},
        {{"report", "a.tvr", "b.tvr"}, "b.tvr"},
        {{"report", "-o"}, "--output"},
        {{"new"}, "OUT"},
        {{"new", "x.tvr", "--diameter"}, "--diameter"},
        {{"sweep", "diameter", "50", "60"}, "STEP"},
        {{"csv", "--output", "x.csv"}, "--output"},
    };
    for (const auto& [arguments, mention] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const CliOutcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, HasSubstr(mention));
    }
}
