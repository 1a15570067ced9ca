// CAtomicFile on file system objects that are not plain files in a plain
// folder: symbolic links, hard links, FIFOs and devices, names near the file
// system's limit, and the temporaries a killed writer leaves behind.
#include "io/AtomicFile.h"

#include "io/FileException.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Temporaries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".") && name.ends_with(".tmp"))
            names.push_back(name);
    }
    return names;
}

}  // namespace

TEST(CAtomicFileLinks, WritingThroughSymbolicLinksReplacesTheFileTheyNameAndKeepsTheLinks)
{
    TempDir dir;
    fs::create_directory(dir.Path() / "real");
    fs::create_directory(dir.Path() / "elsewhere");
    const std::string real = dir.File("real/a.tvr");
    WriteBytes(real, "old");
    fs::create_symlink("real/a.tvr", dir.Path() / "relative.tvr");      // relative to its folder
    fs::create_symlink(real, dir.Path() / "elsewhere/absolute.tvr");    // absolute
    fs::create_symlink("../relative.tvr", dir.Path() / "elsewhere/chain.tvr");  // a link to a link

    for (const char* link : {"relative.tvr", "elsewhere/absolute.tvr", "elsewhere/chain.tvr"}) {
        const std::string content = std::string("through ") + link;
        WriteFileAtomically(dir.File(link), content);
        EXPECT_TRUE(fs::is_symlink(dir.Path() / link)) << link;
        EXPECT_EQ(ReadBytes(real), content) << link;
    }
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "relative.tvr"));
    EXPECT_TRUE(Temporaries(dir.Path()).empty());
    EXPECT_TRUE(Temporaries(dir.Path() / "real").empty());
    EXPECT_TRUE(Temporaries(dir.Path() / "elsewhere").empty());

    // A link that names nothing yet: the file is made where it points.
    fs::create_symlink("real/b.tvr", dir.Path() / "dangling.tvr");
    WriteFileAtomically(dir.File("dangling.tvr"), "made");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "dangling.tvr"));
    EXPECT_EQ(ReadBytes(dir.File("real/b.tvr")), "made");

    // A loop of links is a path error, not a hang.
    fs::create_symlink("loop2.tvr", dir.Path() / "loop1.tvr");
    fs::create_symlink("loop1.tvr", dir.Path() / "loop2.tvr");
    EXPECT_THROW_MSG(WriteFileAtomically(dir.File("loop1.tvr"), "new"), CFileException,
                     dir.File("loop1.tvr") + " contains an invalid path.");
}

TEST(CAtomicFileLinks, AFileWithHardLinksIsSplitAndSaysSo)
{
    TempDir dir;
    const std::string first = dir.File("first.tvr");
    const std::string second = dir.File("second.tvr");
    WriteBytes(first, "old");
    fs::create_hard_link(first, second);
    {
        CAtomicFile file(first);
        EXPECT_TRUE(file.SplitsHardLinks());
        EXPECT_EQ(file.LinkCount(), 2u);
        file.Write("new");
        file.Commit();
    }
    EXPECT_EQ(ReadBytes(first), "new");
    EXPECT_EQ(ReadBytes(second), "old") << "the other name keeps the old content, whole";
    EXPECT_FALSE(WriteFileAtomically(first, "newer")) << "now a file of one name";
}

TEST(CAtomicFileLinks, FifosAndDevicesAreRefusedAndLeftAsTheyAre)
{
    TempDir dir;
    const std::string fifo = dir.File("pipe.tvr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_THROW_MSG(WriteFileAtomically(fifo, "new"), CFileException,
                     fifo + " is a named pipe (FIFO), not a file.");
    EXPECT_TRUE(fs::is_fifo(fifo));
    fs::create_symlink("/dev/null", dir.Path() / "null.tvr");
    EXPECT_THROW_MSG(WriteFileAtomically(dir.File("null.tvr"), "new"), CFileException,
                     dir.File("null.tvr") + " is a character device, not a file.");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(Temporaries(dir.Path()).empty());
}

// The longest names a file system takes (255 bytes) can be written: the
// temporary shortens the name it carries so that it fits too.
TEST(CAtomicFileLinks, NamesUpToTheFileSystemsLimitCanBeWritten)
{
    TempDir dir;
    for (const std::size_t length : {200u, 233u, 234u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".tvr";
        WriteBytes(dir.File(name), "old");
        WriteFileAtomically(dir.File(name), "new");
        EXPECT_EQ(ReadBytes(dir.File(name)), "new") << length;
        EXPECT_LE(TemporaryStem(name).size() + 22, 255u);
    }
    EXPECT_TRUE(Temporaries(dir.Path()).empty());
}

// A killed writer leaves its temporary; the next write of the same file
// removes it, but never one that a running writer holds, nor one of
// another file.
TEST(CAtomicFileLinks, StaleTemporariesOfTheSameFileGoAtItsNextWrite)
{
    TempDir dir;
    const std::string target = dir.File("case.tvr");
    WriteBytes(target, "old");
    const std::string stale = dir.File(".case.tvr.0123456789abcdef.tmp");
    const std::string held = dir.File(".case.tvr.fedcba9876543210.tmp");
    const std::string otherFile = dir.File(".other.tvr.0123456789abcdef.tmp");
    const std::string notOurs = dir.File(".case.tvr.backup.tmp");
    for (const std::string& path : {stale, held, otherFile, notOurs})
        WriteBytes(path, "cut sh");
    const int holder = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);  // as a running writer holds it
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    WriteFileAtomically(target, "new");
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::exists(otherFile));
    EXPECT_TRUE(fs::exists(notOurs));

    ::close(holder);  // its writer has died
    WriteFileAtomically(target, "newer");
    EXPECT_FALSE(fs::exists(held));

    // A writer's own temporary is locked while it is being written.
    CAtomicFile writing(target);
    writing.Write("half");
    const std::vector<std::string> mine = Temporaries(dir.Path());
    ASSERT_EQ(mine.size(), 1u + 2u);  // with the other file's and the one not ours
    EXPECT_EQ(RemoveStaleTemporaries(dir.Path().string(), [](std::string_view name) { return name == "case.tvr"; }),
              0u);
    EXPECT_EQ(Temporaries(dir.Path()).size(), 3u);
}
