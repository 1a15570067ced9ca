// tavra-cli solid killed with SIGKILL at random moments while it writes a
// STEP file: the kernel writes into memory, so a kill leaves at most the
// atomic writer's temporary (.NAME.RANDOM.tmp), which the next save removes;
// the file in place is always a whole STEP file.
#include "tests/cli/CliFixture.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using SolidKills = CliTest;

std::vector<std::string> Entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Starts tavra-cli in folder and kills it after the delay; false when it had
// ended before.
bool KilledWhileRunning(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                        std::chrono::microseconds delay)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0)
            std::_Exit(127);
        std::vector<char*> argv{const_cast<char*>(TAVRA_CLI_PATH)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(TAVRA_CLI_PATH, argv.data());
        std::_Exit(127);
    }
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool IsWholeStep(const std::string& bytes)
{
    return bytes.starts_with("ISO-10303-21;") && bytes.ends_with("END-ISO-10303-21;\n");
}

}  // namespace

TEST_F(SolidKills, KillsWhileWritingStepLeaveNoFileAfterTheNextSave)
{
    // A small propeller, so that a save takes a few tenths of a second.
    WriteCase("small.tvr", [](CTavrinDoc& d) {
        d.m_case.m_numBlades = 1;
        d.m_case.m_diameter = 0.06;
        d.m_case.m_stationSpacing = 0.01;
    });
    const std::vector<std::string> save{"solid", "small.tvr", "-o", "small.step"};
    const std::uint32_t seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "delay seed " << seed);
    std::mt19937 random{seed};
    std::uniform_int_distribution<int> delayMicroseconds(0, 500000);
    constexpr int kKills = 200;
    int killed = 0;
    std::size_t mostLeft = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        killed += KilledWhileRunning(dir.Path(), save, std::chrono::microseconds(delayMicroseconds(random)));
        if (std::filesystem::exists(dir.File("small.step"))) {
            EXPECT_TRUE(IsWholeStep(ReadBytes(dir.File("small.step")))) << "after kill " << kill;
        }
        for (const std::string& name : Entries(dir.Path()))
            EXPECT_TRUE(name == "small.tvr" || name == "small.step" ||
                        (name.starts_with(".small.step.") && name.ends_with(".tmp")))
                << name << " after kill " << kill;
        mostLeft = std::max(mostLeft, Entries(dir.Path()).size() - 1);
    }
    EXPECT_LE(mostLeft, 2u) << "temporaries piled up";
    const CliOutcome last = Run(save);
    ASSERT_EQ(last.exitStatus, 0) << last.err;
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"small.step", "small.tvr"}));
    EXPECT_TRUE(IsWholeStep(ReadBytes(dir.File("small.step"))));
    EXPECT_GT(killed, kKills / 2) << "most kills must land while the save runs";
    std::cout << "[ figures  ] " << kKills << " kills, " << killed << " while tavra-cli ran, at most "
              << mostLeft << " temporary left at once\n";
}
