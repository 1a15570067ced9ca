// Faults during a save, with real files: a target that is a folder, a
// read-only folder, a full disk, and a saving process killed at random
// moments. After each the case file is the old one or the new one byte for
// byte, and a failed save tells what failed.
#include "storage/CaseFiles.h"

#include "document/TavrinDoc.h"
#include "tests/storage/helpers/SaveLoopCases.h"
#include "tests/support/PrivateMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SaveFaults : public testing::Test {
protected:
    TempDir dir;
    WorkingDirectory cwd{dir.Path()};

    // The message of a save that must fail; the document must stay as it was.
    std::string FailedSave(CTavrinDoc& document, const std::string& path)
    {
        const std::int32_t counter = document.m_reportCounter;
        const std::string pathName = document.GetPathName();
        try {
            SaveCaseFile(document, path);
        } catch (const CCaseFileError& error) {
            EXPECT_EQ(document.m_reportCounter, counter);
            EXPECT_EQ(document.GetPathName(), pathName);
            EXPECT_TRUE(document.IsModified());
            return error.what();
        }
        ADD_FAILURE() << "the save to " << path << " succeeded";
        return "saved";
    }
};

std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool IsTemporary(const std::string& name)
{
    return name.starts_with(".") && name.ends_with(".tmp");
}

// Fills the file system of folder until a write fails for want of space.
void FillDisk(const fs::path& folder)
{
    const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const int error = errno;
    ::close(fd);
    ASSERT_EQ(error, ENOSPC);
}

CTavrinDoc& Changed(CTavrinDoc& document)
{
    document.m_case.m_diameter = 0.19;
    document.m_caseName = "changed";
    document.Recompute();
    return document;
}

// A folder that cannot be written for the object's lifetime: by its
// permission bits, or as root (whom they do not stop) by a read-only mount.
class ReadOnlyFolder {
public:
    static std::optional<std::string> WhyNotPossible()
    {
        if (::geteuid() != 0)
            return std::nullopt;
        if (const auto why = WhyNoPrivateMounts())
            return "a read-only folder as root needs a read-only mount, and " + *why;
        return std::nullopt;
    }

    explicit ReadOnlyFolder(const fs::path& folder) : m_folder(folder)
    {
        if (::geteuid() == 0)
            m_mount.emplace(ScopedMount::ReadOnly(folder));
        else
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    ~ReadOnlyFolder()
    {
        if (!m_mount)
            fs::permissions(m_folder, fs::perms::owner_all);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    fs::path m_folder;
    std::optional<ScopedMount> m_mount;
};

}  // namespace

TEST_F(SaveFaults, TargetThatIsAFolderIsRefusedAndKeepsItsContent)
{
    fs::create_directory(dir.Path() / "case.tvr");
    WriteBytes(dir.File("case.tvr/inside"), "kept");
    CTavrinDoc document;
    EXPECT_EQ(FailedSave(document, dir.File("case.tvr")), dir.File("case.tvr") + " is a folder, not a file.");
    EXPECT_EQ(ReadBytes(dir.File("case.tvr/inside")), "kept");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"case.tvr"})
        << "neither a temporary nor a text report is left";
}

// Permission bits stop everyone but root, so as root the folder is made
// read-only by a read-only mount instead.
TEST_F(SaveFaults, ReadOnlyFolderKeepsTheOldCaseFile)
{
    const fs::path folder = dir.Path() / "cases";
    fs::create_directory(folder);
    const std::string path = (folder / "racer.tvr").string();
    CTavrinDoc document;
    SaveCaseFile(document, path);
    const std::string before = ReadBytes(path);

    if (const auto why = ReadOnlyFolder::WhyNotPossible())
        GTEST_SKIP() << *why;
    ReadOnlyFolder readOnly(folder);
    EXPECT_EQ(FailedSave(Changed(document), path), "Access to " + path + " was denied.");
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"racer.tvr"});
}

TEST_F(SaveFaults, ReadOnlyWorkingDirectoryFailsOnTheTextReportAndKeepsTheOldCaseFile)
{
    const fs::path reports = dir.Path() / "reports";
    fs::create_directory(reports);
    const std::string path = dir.File("racer.tvr");
    CTavrinDoc document;
    SaveCaseFile(document, path);
    const std::string before = ReadBytes(path);

    if (const auto why = ReadOnlyFolder::WhyNotPossible())
        GTEST_SKIP() << *why;
    ReadOnlyFolder readOnly(reports);
    WorkingDirectory inReports(reports);
    EXPECT_EQ(FailedSave(Changed(document), path),
              "Access to " + (reports / "changed02.txt").string() + " was denied.");
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(std::ranges::none_of(Entries(dir.Path()), IsTemporary));
}

// The disk is a tmpfs of 64 KiB in a mount namespace of the test's own, filled
// to the last page; the case file, the text reports or both live on it.
TEST_F(SaveFaults, FullDiskKeepsTheOldCaseFileAndSaysDiskFull)
{
    if (const auto why = WhyNoPrivateMounts())
        GTEST_SKIP() << "a full disk is a small tmpfs mounted for the test, and " << *why;

    struct Layout {
        const char* what;
        bool caseOnDisk;
        bool reportsOnDisk;
    };
    for (const Layout layout : {Layout{"case file on the full disk", true, false},
                                Layout{"text reports on the full disk", false, true},
                                Layout{"both on the full disk", true, true}}) {
        SCOPED_TRACE(layout.what);
        TempDir elsewhere;
        const fs::path disk = dir.Path() / "disk";
        fs::create_directory(disk);
        ScopedMount tmpfs = ScopedMount::Tmpfs(disk, 64 * 1024);
        const fs::path caseFolder = layout.caseOnDisk ? disk : elsewhere.Path();
        const fs::path reportFolder = layout.reportsOnDisk ? disk : elsewhere.Path();
        WorkingDirectory inReports(reportFolder);
        const std::string path = (caseFolder / "racer.tvr").string();

        CTavrinDoc document;
        SaveCaseFile(document, path);
        const std::string before = ReadBytes(path);
        FillDisk(disk);
        const std::string failedFile =
            layout.caseOnDisk ? path : (reportFolder / "changed02.txt").string();
        EXPECT_EQ(FailedSave(Changed(document), path), "Disk full while accessing " + failedFile + ".");
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_TRUE(std::ranges::none_of(Entries(disk), IsTemporary));

        fs::remove(disk / "filler");
        SaveCaseFile(document, path);  // with room again, the same save goes through
        EXPECT_NE(ReadBytes(path), before);
    }
}

namespace {

// A running tavra_save_loop, its standard output read through a pipe.
class SaveLoop {
public:
    explicit SaveLoop(const std::string& casePath)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            ::execl(TAVRA_SAVE_LOOP, TAVRA_SAVE_LOOP, casePath.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(ends[1]);
        m_output = ends[0];
    }
    ~SaveLoop()
    {
        if (m_pid > 0)
            KillAndWait();
        ::close(m_output);
    }
    SaveLoop(const SaveLoop&) = delete;
    SaveLoop& operator=(const SaveLoop&) = delete;

    // Waits until the loop is about to save for the first time.
    bool WaitUntilReady()
    {
        std::string seen;
        while (seen.find("ready\n") == std::string::npos) {
            pollfd wait{m_output, POLLIN, 0};
            if (::poll(&wait, 1, 30000) <= 0)
                return false;
            char buffer[64];
            const ssize_t n = ::read(m_output, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            seen.append(buffer, static_cast<std::size_t>(n));
        }
        m_completedSaves += static_cast<std::size_t>(std::count(seen.begin(), seen.end(), '+'));
        return true;
    }

    // SIGKILL, then how the process ended (true: killed by the signal).
    bool KillAndWait()
    {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(m_output, buffer, sizeof buffer)) > 0)
            m_completedSaves += static_cast<std::size_t>(std::count(buffer, buffer + n, '+'));
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::size_t CompletedSaves() const { return m_completedSaves; }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::size_t m_completedSaves = 0;
};

std::size_t KillCount()
{
    const char* text = std::getenv("TAVRA_SAVE_KILLS");
    const long count = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
    return count > 0 ? static_cast<std::size_t>(count) : 200;
}

// Below this many kills a run may, by chance, land none inside a save.
constexpr std::size_t kKillsSureToHitASave = 50;

// The seed of the delays before each kill: TAVRA_SAVE_SEED when set, to run
// a printed seed's delays again, else a fresh one.
std::uint32_t DelaySeed()
{
    const char* text = std::getenv("TAVRA_SAVE_SEED");
    if (text == nullptr)
        return std::random_device{}();
    const std::string given(text);
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), seed);
    if (error != std::errc() || end != given.data() + given.size())
        throw std::invalid_argument("TAVRA_SAVE_SEED=" + given + " is not a whole number from 0 to 4294967295");
    return seed;
}

}  // namespace

// A process saving the same case file in a loop, killed with SIGKILL at a
// random moment, again and again (TAVRA_SAVE_KILLS times, 200 unless set):
// the case file is always one of the two complete versions. The delays'
// seed is printed; TAVRA_SAVE_SEED runs them again.
TEST_F(SaveFaults, ProcessKilledAtRandomMomentsWhileSavingNeverLosesTheCaseFile)
{
    const std::string path = dir.File("loop.tvr");
    CTavrinDoc first;
    CTavrinDoc second;
    MakeFirstLoopCase(first);
    MakeSecondLoopCase(second);
    SaveCaseFile(second, path);
    const std::string secondBytes = ReadBytes(path);
    SaveCaseFile(first, path);
    const std::string firstBytes = ReadBytes(path);
    ASSERT_NE(firstBytes, secondBytes);

    const std::uint32_t seed = DelaySeed();
    std::cout << "[ seed     ] TAVRA_SAVE_SEED=" << seed << std::endl;
    SCOPED_TRACE(testing::Message() << "TAVRA_SAVE_SEED=" << seed);
    std::mt19937 random{seed};
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    const std::size_t kills = KillCount();
    std::size_t survived = 0;
    std::size_t killedMidSave = 0;
    std::size_t completedSaves = 0;
    std::size_t seenFirst = 0;
    std::size_t seenSecond = 0;
    std::vector<std::string> lastTemporaries;
    std::size_t mostTemporaries = 0;
    for (std::size_t kill = 0; kill < kills; ++kill) {
        SaveLoop loop(path);
        ASSERT_TRUE(loop.WaitUntilReady()) << "the save loop did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_TRUE(loop.KillAndWait()) << "the save loop ended before it was killed";
        completedSaves += loop.CompletedSaves();

        const std::string bytes = ReadBytes(path);
        if (bytes == firstBytes)
            ++seenFirst;
        else if (bytes == secondBytes)
            ++seenSecond;
        else
            ADD_FAILURE() << "kill " << kill << " left a case file of " << bytes.size() << " bytes";
        survived += bytes == firstBytes || bytes == secondBytes;

        // A kill between creating a temporary and renaming it leaves the
        // temporary; it never is the case file, and the next save removes
        // it: at most the case file's and one per report series remain.
        std::vector<std::string> temporaries;
        std::ranges::copy_if(Entries(dir.Path()), std::back_inserter(temporaries), IsTemporary);
        killedMidSave += std::ranges::any_of(temporaries, [&](const std::string& name) {
            return std::ranges::find(lastTemporaries, name) == lastTemporaries.end();
        });
        mostTemporaries = std::max(mostTemporaries, temporaries.size());
        lastTemporaries = std::move(temporaries);
    }
    EXPECT_LE(mostTemporaries, 3u) << "temporaries piled up";
    SaveCaseFile(first, path);
    SaveCaseFile(second, path);
    EXPECT_TRUE(std::ranges::none_of(Entries(dir.Path()), IsTemporary)) << "a save leaves none behind";

    // Every text report in place is complete: all its lines, the last one ended.
    std::size_t reports = 0;
    for (const std::string& name : Entries(dir.Path())) {
        if (!name.ends_with(".txt") || IsTemporary(name))
            continue;
        ++reports;
        const CTavrinDoc& of = name.starts_with("old") ? first : second;
        const std::string text = ReadBytes(dir.File(name));
        EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(text, '\n')), 43 + of.ValidStationCount()) << name;
        EXPECT_TRUE(text.ends_with("\n")) << name;
    }
    EXPECT_GT(reports, 0u);
    std::cout << "[ figures  ] " << kills << " kills, " << survived << " survived, "
              << kills - survived << " case files lost; " << killedMidSave
              << " kills found a temporary in place (at most " << mostTemporaries << " at once); " << completedSaves
              << " saves completed; the old version seen " << seenFirst << " times, the new "
              << seenSecond << " times\n";
    EXPECT_EQ(survived, kills);
    if (kills >= kKillsSureToHitASave) {
        EXPECT_GT(killedMidSave, 0u) << "none of " << kills << " kills landed inside a save";
    }
}
