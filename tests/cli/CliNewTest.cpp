#include "tests/cli/CliFixture.h"

#include "propeller/PropellerCase.h"
#include "storage/CaseFiles.h"

#include <bit>
#include <cstdint>
#include <filesystem>

using testing::HasSubstr;

namespace {

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

}  // namespace

TEST_F(CliTest, NewWithoutOptionsWritesTheDefaultCaseAsASaveWouldAndNoReport)
{
    const CliOutcome outcome = Run({"new", "default.tvr"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
    // What the application's save writes for a new document.
    TempDir saved;
    {
        WorkingDirectory reportsGoHere(saved.Path());
        CTavrinDoc document;
        SaveCaseFile(document, saved.File("saved.tvr"));
    }
    const std::string bytes = ReadBytes(dir.File("default.tvr"));
    EXPECT_EQ(bytes.size(), 119u);
    EXPECT_EQ(bytes, ReadBytes(saved.File("saved.tvr")));
    // Only the case file: no text report, no temporary left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(CliTest, NewTakesEachInputInTheDialogsUnits)
{
    const std::vector<std::string> arguments{
        "new", "racer.tvr",
        "--name", "Racer \u00E9",
        "--temperature", "-45",
        "--pressure-altitude", "2.5",
        "--humidity", " 1e2 ",
        "--airspeed", "+60",
        "--engine-speed", "450.5",
        "--drag-area", "0.1",
        "--blades", "+3",
        "--effective-aoa", "6.5",
        "--zero-lift-aoa", "-4",
        "--diameter", "210",
        "--spacing", "1",
    };
    const CliOutcome outcome = Run(arguments);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    const auto doc = Opened(dir.File("racer.tvr"));
    const CPropellerCase& c = doc->m_case;
    EXPECT_EQ(doc->m_caseName, "Racer \xE9");
    EXPECT_EQ(c.m_temperature, -45.0);
    EXPECT_EQ(c.m_pressureAltitude, 2.5);
    EXPECT_EQ(c.m_relativeHumidity, 100.0);
    EXPECT_EQ(c.m_airspeed, 60.0);
    EXPECT_EQ(c.m_engineSpeed, 450.5);
    EXPECT_EQ(Bits(c.m_dragArea), Bits(0.1 * 0.0001));
    EXPECT_EQ(c.m_numBlades, 3u);
    EXPECT_EQ(Bits(c.m_effectiveAoa), Bits(6.5 * 0.017453292519943295));
    EXPECT_EQ(Bits(c.m_zeroLiftAoa), Bits(-4.0 * 0.017453292519943295));
    EXPECT_EQ(Bits(c.m_diameter), Bits(210.0 * 0.001));
    EXPECT_EQ(Bits(c.m_stationSpacing), Bits(1.0 * 0.001));
    EXPECT_EQ(c.m_numStations, 100u);
}

// Inputs not given keep their exact bits, even values no dialog could enter.
TEST_F(CliTest, NewFromACaseFileKeepsTheInputsNotGiven)
{
    const std::string from = WriteCase("odd.tvr", [](CTavrinDoc& d) {
        d.m_caseName = "odd";
        d.m_case.m_effectiveAoa = 0.1;
        d.m_case.m_zeroLiftAoa = -0.1;
        d.m_case.m_temperature = 99.0;
        d.m_case.m_numBlades = 25;
    });
    const CliOutcome same = Run({"new", "same.tvr", "--from", "odd.tvr"});
    EXPECT_EQ(same.exitStatus, 0) << same.err;
    EXPECT_EQ(ReadBytes(dir.File("same.tvr")), ReadBytes(from));

    const CliOutcome changed =
        Run({"new", "changed.tvr", "--from", "odd.tvr", "--zero-lift-aoa", "-5"});
    EXPECT_EQ(changed.exitStatus, 0) << changed.err;
    const auto doc = Opened(dir.File("changed.tvr"));
    EXPECT_EQ(doc->m_caseName, "odd");
    EXPECT_EQ(doc->m_case.m_effectiveAoa, 0.1);
    EXPECT_EQ(doc->m_case.m_temperature, 99.0);
    EXPECT_EQ(doc->m_case.m_numBlades, 25u);
    EXPECT_EQ(Bits(doc->m_case.m_zeroLiftAoa), Bits(CPropellerCase().m_zeroLiftAoa));
}

TEST_F(CliTest, NewRefusesValuesWithTheOptionAndTheInputRulesMessage)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--temperature", "41"}, "--temperature: Please enter a number between -45 and 40."},
        {{"--drag-area", "0.05"}, "--drag-area: Please enter a number between 0.1 and 2000."},
        {{"--humidity", "50%"}, "--humidity: Please enter a number."},
        {{"--diameter", "nan"}, "--diameter: Please enter a number."},
        {{"--spacing", "0x1"}, "--spacing: Please enter a number."},
        {{"--airspeed=-0"}, "--airspeed: Please enter a number."},
        {{"--engine-speed", ""}, "--engine-speed: Please enter a number."},
        {{"--blades", "2.5"}, "--blades: Please enter a positive integer."},
        {{"--blades", "4294967297"}, "--blades: Please enter an integer between 1 and 25."},
        {{"--effective-aoa", "26"}, "--effective-aoa: Please enter a number between -5 and 25."},
        {{"--diameter", "212", "--spacing", "1"},
         "A diameter of 212 mm at a station spacing of 1 mm needs 101 blade stations; at most "
         "100 are possible."},
        {{"--temperature", "x", "--blades", "0", "--spacing", "0.5"},
         "--temperature: Please enter a number.\n"
         "tavra-cli new: --blades: Please enter an integer between 1 and 25.\n"
         "tavra-cli new: --spacing: Please enter a number between 1 and 25."},
    };
    WriteBytes(dir.File("kept.tvr"), "old bytes");
    for (const auto& [options, message] : cases) {
        SCOPED_TRACE(message);
        std::vector<std::string> arguments{"new", "kept.tvr"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CliOutcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "tavra-cli new: " + message + "\n");
        EXPECT_EQ(ReadBytes(dir.File("kept.tvr")), "old bytes");
    }
}

TEST_F(CliTest, NewReplacesAnExistingFileOnlyWhenItCanWriteTheWholeCase)
{
    WriteBytes(dir.File("case.tvr"), "old bytes");
    const CliOutcome replaced = Run({"new", "case.tvr", "--blades", "4"});
    EXPECT_EQ(replaced.exitStatus, 0);
    EXPECT_EQ(Opened(dir.File("case.tvr"))->m_case.m_numBlades, 4u);

    // A folder in the way: nothing replaces it, nothing is left beside it.
    std::filesystem::create_directories(dir.Path() / "folder.tvr" / "inside");
    const CliOutcome refused = Run({"new", "folder.tvr"});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_THAT(refused.err, HasSubstr("tavra-cli new: cannot write folder.tvr: "));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "folder.tvr" / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              2);

    const CliOutcome noFolder = Run({"new", "missing/case.tvr"});
    EXPECT_EQ(noFolder.exitStatus, 1);
    EXPECT_THAT(noFolder.err, HasSubstr("tavra-cli new: cannot write missing/case.tvr: "));
}
