#include "io/AtomicFile.h"

#include "io/FileException.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::size_t EntriesIn(const std::filesystem::path& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

}  // namespace

TEST(CAtomicFile, ReplacesTheTargetOnlyOnCommit)
{
    TempDir dir;
    const std::string target = dir.File("case.tvr");
    WriteBytes(target, "old");
    {
        CAtomicFile file(target);
        file.Write("new content");
        file.Finish();
        EXPECT_EQ(ReadBytes(target), "old");
        file.Commit();
    }
    EXPECT_EQ(ReadBytes(target), "new content");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u) << "no temporary is left";
}

TEST(CAtomicFile, AbandonedWriteLeavesTheOldFileAndNoTemporary)
{
    TempDir dir;
    const std::string target = dir.File("case.tvr");
    WriteBytes(target, "old");
    {
        CAtomicFile file(target);
        file.Write("half");
    }
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(CAtomicFile, KeepsThePermissionsOfTheFileItReplaces)
{
    TempDir dir;
    const std::string target = dir.File("case.tvr");
    WriteBytes(target, "old");
    ::chmod(target.c_str(), 0640);
    WriteFileAtomically(target, "new");
    struct stat status{};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST(CAtomicFile, FailuresNameTheTargetAndTheirCause)
{
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "folder");
    WriteBytes(dir.File("plain"), "x");
    EXPECT_THROW_MSG(WriteFileAtomically(dir.File("folder"), "new"), CFileException,
                     dir.File("folder") + " is a folder, not a file.");
    EXPECT_THROW_MSG(WriteFileAtomically(dir.File("missing/case.tvr"), "new"), CFileException,
                     dir.File("missing/case.tvr") + " was not found.");
    EXPECT_THROW_MSG(WriteFileAtomically(dir.File("plain/case.tvr"), "new"), CFileException,
                     dir.File("plain/case.tvr") + " contains an invalid path.");
    EXPECT_EQ(EntriesIn(dir.Path()), 2u);
}

TEST(CAtomicFile, ReadOnlyFolderOrFileIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: permission bits stop nothing; the fault-injection "
                        "script covers read-only mounts";
    TempDir dir;
    const std::string target = dir.File("case.tvr");
    WriteBytes(target, "old");
    ::chmod(target.c_str(), 0444);
    EXPECT_THROW_MSG(WriteFileAtomically(target, "new"), CFileException,
                     "Access to " + target + " was denied.");
    ::chmod(target.c_str(), 0644);
    ::chmod(dir.Path().c_str(), 0555);
    EXPECT_THROW_MSG(WriteFileAtomically(target, "new"), CFileException,
                     "Access to " + target + " was denied.");
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(ReadBytes(target), "old");
}
