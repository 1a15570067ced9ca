// tavra-cli on file system objects that are not plain files, and on file
// names that are empty or look like options.
#include "tests/cli/CliFixture.h"

#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Every command that opens a case refuses a FIFO, a socket, a device and a folder at
// once, saying what it is; none waits for a FIFO's writer.
TEST_F(CliTest, SpecialFilesAreRefusedSayingWhatTheyAre)
{
    ASSERT_EQ(::mkfifo(dir.File("pipe.tvr").c_str(), 0644), 0);
    fs::create_directory(dir.Path() / "folder.tvr");
    // A socket cannot even be opened; it is named as what it is all the same.
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.File("socket.tvr");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"socket.tvr", socketPath + " is a socket, not a file."},
        {"pipe.tvr", dir.File("pipe.tvr") + " is a named pipe (FIFO), not a file."},
        {"/dev/zero", "/dev/zero is a character device, not a file."},
        {"folder.tvr", dir.File("folder.tvr") + " is a folder, not a file."},
    };
    for (const auto& [path, message] : cases) {
        for (const char* command : {"report", "json", "csv", "template", "analyze"}) {
            SCOPED_TRACE(std::string(command) + " " + path);
            const CliOutcome outcome = Run({command, path});
            EXPECT_EQ(outcome.exitStatus, 1);
            EXPECT_EQ(outcome.err, "tavra-cli " + std::string(command) + ": cannot open " + path + ": " + message + "\n");
            EXPECT_EQ(outcome.out, "");
        }
    }
    ::close(socketFd);
    const CliOutcome from = Run({"new", "out.tvr", "--from", "pipe.tvr"});
    EXPECT_EQ(from.exitStatus, 1);
    EXPECT_FALSE(fs::exists(dir.Path() / "out.tvr"));
}

// The reproduction of the lost save: new over a link writes the linked file.
TEST_F(CliTest, WritingThroughALinkWritesTheLinkedFileAndKeepsTheLink)
{
    fs::create_directory(dir.Path() / "real");
    ASSERT_EQ(Run({"new", "real/a.tvr"}).exitStatus, 0);
    fs::create_symlink("real/a.tvr", dir.Path() / "link.tvr");
    const CliOutcome changed = Run({"new", "link.tvr", "--name", "changed"});
    EXPECT_EQ(changed.exitStatus, 0) << changed.err;
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.tvr"));
    EXPECT_EQ(Opened(dir.File("real/a.tvr"))->m_caseName, "changed");

    // A file with a second name: written under the one given, with a note.
    fs::create_hard_link(dir.Path() / "real/a.tvr", dir.Path() / "second.tvr");
    const CliOutcome split = Run({"report", "real/a.tvr", "-o", "real/a.tvr"});
    EXPECT_EQ(split.exitStatus, 0);
    EXPECT_EQ(split.err, "tavra-cli: note: real/a.tvr had other names (hard links); they keep the old content.\n");
    EXPECT_EQ(Opened(dir.File("second.tvr"))->m_caseName, "changed");
}

// Values no dialog could enter open as they are, each named on the
// standard error; the report is unchanged and the exit status 0.
TEST_F(CliTest, InputsOutsideTheDialogsRangesAreWarnedAbout)
{
    WriteCase("odd.tvr", [](CTavrinDoc& d) { d.m_case.m_temperature = 99.0; });
    const CliOutcome outcome = Run({"report", "odd.tvr"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.err, "tavra-cli report: warning: The air temperature of 99 deg C is outside the input "
                           "dialogs' range of -45 to 40 deg C.\n");
    EXPECT_NE(outcome.out.find("99.0"), std::string::npos);
}

// An empty file name is a usage error everywhere, and so is an output name
// that starts like an option; nothing is written.
TEST_F(CliTest, EmptyAndOptionLikeFileNamesAreUsageErrors)
{
    const std::vector<std::string> cases[] = {
        {"template", ""},
        {"template", "-o", ""},
        {"template", "-o", "--", ""},
        {"report", "-o", "--"},
        {"report", "-o", "-x.txt"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.back());
        const CliOutcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitStatus, 2) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    EXPECT_EQ(Run({"report", "-o", "./-x.txt"}).exitStatus, 0);
}

// --help and --version into a full disk fail, as every other output does.
TEST_F(CliTest, HelpAndVersionIntoAFullDiskFail)
{
    for (const char* flag : {"--help", "--version"}) {
        SCOPED_TRACE(flag);
        const CliOutcome full = RunCli({flag}, CliRunOptions{dir.Path(), "/dev/full"});
        EXPECT_EQ(full.exitStatus, 1);
        EXPECT_EQ(full.err, "tavra-cli: cannot write to the standard output: No space left on device\n");
        EXPECT_EQ(RunCli({flag}, CliRunOptions{dir.Path(), {}}).exitStatus, 0);
    }
}
