// tavra-cli solid: the default case to STL and STEP, the options, and the
// refusals (exit status 2 naming the option, 1 naming the file or the reason
// the model cannot be made, the old file then kept whole).
#include "tests/cli/CliFixture.h"

#include "export/BladeToJudge.h"

#include "tests/support/AdmeshReport.h"

#include "solidplan/BladeDescription.h"
#include "solidplan/SolidSize.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sys/resource.h>
#include <filesystem>

using testing::HasSubstr;

namespace {

using SolidCli = CliTest;

TEST_F(SolidCli, WritesTheDefaultCaseAsCleanStlAndAsStep)
{
    const CliOutcome stl = Run({"solid", "-o", "prop.stl"});
    ASSERT_EQ(stl.exitStatus, 0) << stl.err;
    EXPECT_EQ(stl.out, "");
    // The report's blade in PLA falls short of a safety factor of 2: it is
    // written, with the warning.
    EXPECT_EQ(stl.err, StrengthWarningLines("solid", DesignedBladeToJudge(CTavrinDoc{})));
    EXPECT_THAT(stl.err, HasSubstr("tavra-cli solid: warning: In PLA this blade breaks near 34,000"));
    EXPECT_EQ(AdmeshFaults(AdmeshReport(dir.File("prop.stl"))), "");

    const CliOutcome step = Run({"solid", "-o", "prop.step"});
    ASSERT_EQ(step.exitStatus, 0) << step.err;
    EXPECT_EQ(step.out, "");  // the kernel's statistics stay off the standard output
    EXPECT_EQ(ReadBytes(dir.File("prop.step")).rfind("ISO-10303-21;", 0), 0u);
}

// The kernel writes STEP to a file in memory: a name of 251 bytes (the
// longest with its extension the system takes) is written, the folder holds
// only the target, and a target with another name (a hard link) is noted
// like every writer's.
TEST_F(SolidCli, WritesStepUnderTheLongestNameLeavingNothingElseAndNotesSplitLinks)
{
    const std::string longName = std::string(250, 's') + ".stp";
    ASSERT_EQ(longName.size(), 254u);
    const CliOutcome step = Run({"solid", "-o", longName});
    ASSERT_EQ(step.exitStatus, 0) << step.err;
    EXPECT_EQ(ReadBytes(dir.File(longName)).rfind("ISO-10303-21;", 0), 0u);

    std::filesystem::create_hard_link(dir.File(longName), dir.File("other.stp"));
    const CliOutcome again = Run({"solid", "-o", longName});
    ASSERT_EQ(again.exitStatus, 0) << again.err;
    EXPECT_EQ(again.err, "tavra-cli: note: " + longName +
                             " had other names (hard links); they keep the old content.\n" +
                             StrengthWarningLines("solid", DesignedBladeToJudge(CTavrinDoc{})));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.stp", longName}));
}

TEST_F(SolidCli, TakesEveryOptionOnACaseFile)
{
    const std::string casePath = WriteCase("three.tvr", [](CTavrinDoc& d) {
        d.m_case.m_numBlades = 3;
    });
    WriteBytes(dir.File("sym.dat"), "SYM\n1 0.001\n0.5 0.06\n0.1 0.03\n0 0\n0.1 -0.03\n"
                                    "0.5 -0.06\n1 -0.001\n");
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--section", "naca2412", "--thickness", "14:9", "--rotation",
                                   "left", "--tolerance", "0.2"},
          std::vector<std::string>{"--section", "sym.dat", "--hub-diameter", "30",
                                   "--hub-thickness", "16", "--shaft", "8", "--blade", "design"},
          std::vector<std::string>{"--blade", "optimum"}}) {
        std::vector<std::string> arguments{"solid", casePath, "-o", "three.stl"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CliOutcome outcome = Run(arguments);
        ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
        EXPECT_EQ(AdmeshFaults(AdmeshReport(dir.File("three.stl"))), "") << options[1];
    }
}

struct Refused {
    std::vector<std::string> options;
    const char* message;
};

TEST_F(SolidCli, RefusesOptionsNamingThem)
{
    const Refused cases[] = {
        {{"-o", "prop.obj"}, "-o prop.obj: the file's extension picks the format"},
        {{"-o", "p.stl", "--blade", "best"}, "--blade best: the blade is design or optimum."},
        {{"-o", "p.stl", "--rotation", "up"}, "--rotation up: expected right or left."},
        {{"-o", "p.stl", "--section", "naca44"}, "--section naca44: expected naca and four"},
        {{"-o", "p.stl", "--thickness", "12"}, "--thickness 12: expected ROOT:TIP"},
        {{"-o", "p.stl", "--thickness", "12:60"}, "at most 50 percent"},
        {{"-o", "p.stl", "--tolerance", "0"}, "--tolerance 0: Please enter a number above 0."},
        {{"-o", "p.stl", "--tolerance", "9"}, "--tolerance 9: Please enter a number between"},
        {{"-o", "p.stl", "--shaft", "nan"}, "--shaft nan: Please enter a number."},
        {{"-o", "p.stl", "--hub-diameter", "25.0000000000000000000000000000xyz"},
         "Please enter at most 31 characters."},
    };
    for (const Refused& c : cases) {
        std::vector<std::string> arguments{"solid"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliOutcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitStatus, 2) << c.message;
        EXPECT_THAT(outcome.err, HasSubstr("tavra-cli solid: ")) << c.message;
        EXPECT_THAT(outcome.err, HasSubstr(c.message));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("p.stl")));
    EXPECT_EQ(Run({"solid"}).exitStatus, 2);  // -o is required
}

TEST_F(SolidCli, KeepsTheOldFileWhenTheModelCannotBeMade)
{
    WriteBytes(dir.File("prop.stl"), "the old model");
    WriteBytes(dir.File("bad.dat"), "BAD\n1 0\n0.5 0.1\nzero zero\n");
    const CliOutcome hub = Run({"solid", "-o", "prop.stl", "--hub-diameter", "200"});
    EXPECT_EQ(hub.exitStatus, 1);
    EXPECT_EQ(hub.err, "tavra-cli solid: cannot make the solid model: The hub (200 mm) must be "
                       "smaller than the propeller's diameter (170 mm).\n");
    const CliOutcome section = Run({"solid", "-o", "prop.stl", "--section", "bad.dat"});
    EXPECT_EQ(section.exitStatus, 1);
    EXPECT_EQ(section.err, "tavra-cli solid: cannot read the section: bad.dat, line 4: expected "
                           "two numbers, x and y, not \"zero zero\".\n");
    const CliOutcome missing = Run({"solid", "nowhere.tvr", "-o", "prop.stl"});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_THAT(missing.err, HasSubstr("cannot open nowhere.tvr"));
    EXPECT_EQ(ReadBytes(dir.File("prop.stl")), "the old model");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(SolidCli, NamesAFolderItCannotWriteIn)
{
    const CliOutcome outcome = Run({"solid", "-o", "missing/prop.step"});
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_THAT(outcome.err, HasSubstr("tavra-cli solid: cannot write missing/prop.step: "));
}

// The kernel is a module beside the program's folder (lib/tavra/modules); a copy of
// the program in a folder of its own shows what a missing or broken one says.
TEST_F(SolidCli, SaysWhichModuleIsMissingOrBroken)
{
    // The sanitized build's tests name the build's module folder in
    // LD_LIBRARY_PATH, where the copy would find the module all the same.
    ::unsetenv("LD_LIBRARY_PATH");
    const std::filesystem::path bin = dir.Path() / "bin";
    const std::filesystem::path modules = dir.Path() / "lib" / "tavra" / "modules";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(modules);
    std::filesystem::copy_file(TAVRA_CLI_PATH, bin / "tavra-cli");
    const auto run = [&] {
        return RunCliProgram((bin / "tavra-cli").string(), {"solid", "-o", "prop.stl"},
                             CliRunOptions{dir.Path(), {}});
    };
    const std::string module = (modules / "tavra-solid.so").string();

    const CliOutcome missing = run();
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_THAT(missing.err, testing::StartsWith("tavra-cli solid: cannot make the solid model: "
                                                 "Tavra's module " + module + " is missing"));

    WriteBytes(module, "not a module");
    const CliOutcome broken = run();
    EXPECT_EQ(broken.exitStatus, 1);
    EXPECT_THAT(broken.err, testing::StartsWith("tavra-cli solid: cannot make the solid model: "
                                                "Tavra's module " + module + " cannot be loaded: "));
    EXPECT_FALSE(std::filesystem::exists(dir.File("prop.stl")));

    // The other commands never look for it.
    const CliOutcome report =
        RunCliProgram((bin / "tavra-cli").string(), {"report"}, CliRunOptions{dir.Path(), {}});
    EXPECT_EQ(report.exitStatus, 0) << report.err;
    EXPECT_EQ(report.out, Run({"report"}).out);
}

}  // namespace

namespace {

PropellerOrder OrderOf(const CTavrinDoc& document)
{
    return {DesignedBlade(document), document.m_case.m_numBlades, {}};
}

}  // namespace

// Beyond the memory limit a solid is refused before the kernel starts, with
// what to change; within it, the kernel's peak stays below the estimate the
// limit is checked against.
TEST_F(SolidCli, RefusesAModelBeyondTheMemoryLimitBeforeTheKernelStartsAndKeepsWithinItsEstimate)
{
    WriteCase("crowded.tvr", [](CTavrinDoc& d) {
        d.m_case.m_numBlades = 25;
        d.m_case.m_diameter = 0.5;
    });
    const auto started = std::chrono::steady_clock::now();
    const CliOutcome crowded = Run({"solid", "crowded.tvr", "-o", "crowded.stl"});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "the kernel ran";
    EXPECT_EQ(crowded.exitStatus, 1);
    EXPECT_EQ(crowded.err, "tavra-cli solid: cannot make the solid model: A solid model of 25 blades of 49 "
                           "stations would take about 2423 MB of memory, more than the 2048 MB it may take: "
                           "make it with fewer blades or a coarser station spacing.\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("crowded.stl")));

    CTavrinDoc fine;
    fine.m_case.m_numBlades = 2;
    fine.m_case.m_diameter = 0.5;
    fine.Recompute();
    EXPECT_EQ(WhySolidTooLarge(OrderOf(fine), 0.001), std::nullopt);
    EXPECT_EQ(WhySolidTooLarge(OrderOf(fine), 0.0002),
              "A solid model of 2 blades of 49 stations would take about 6686 MB of memory, more than the "
              "2048 MB it may take: make it with a coarser tolerance.");

#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory says nothing of the kernel's peak";
#endif
    WriteCase("eight.tvr", [](CTavrinDoc& d) {
        d.m_case.m_numBlades = 8;
        d.m_case.m_diameter = 0.5;
    });
    const CliOutcome eight = Run({"solid", "eight.tvr", "-o", "eight.stl"});
    ASSERT_EQ(eight.exitStatus, 0) << eight.err;
    rusage children{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &children), 0);
    const double peakMb = static_cast<double>(children.ru_maxrss) / 1024.0;
    CTavrinDoc eightBlades;
    eightBlades.m_case.m_numBlades = 8;
    eightBlades.m_case.m_diameter = 0.5;
    eightBlades.Recompute();
    EXPECT_LT(peakMb, EstimatedSolidMemoryMb(OrderOf(eightBlades), kDefaultMeshTolerance));
}
