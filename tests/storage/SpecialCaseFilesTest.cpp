// The open and save roads on file system objects that are not plain files:
// FIFOs, devices, files whose reported size is 0, folders, symbolic and hard
// links, names at the file system's limit, and length prefixes that claim a
// name of a gigabyte.
#include "storage/CaseFiles.h"

#include "document/Archive.h"
#include "document/TavrinDoc.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SpecialCaseFiles : public testing::Test {
protected:
    TempDir dir;
    WorkingDirectory cwd{dir.Path()};

    // The message of an open that must fail, or "opened".
    static std::string OpenFailure(const std::string& path)
    {
        CTavrinDoc document;
        try {
            ReadCaseFile(document, path);
        } catch (const CCaseFileError& error) {
            return error.what();
        }
        return "opened";
    }
};

std::string SavedDefaultCase()
{
    CTavrinDoc document;
    std::string bytes;
    CArchive archive(bytes);
    document.Serialize(archive);
    archive.Flush();
    return bytes;
}

long PeakResidentKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// A FIFO, with a writer or without one, is refused at once with a message
// naming it; the open never waits for a writer or for bytes.
TEST_F(SpecialCaseFiles, FifoIsRefusedWithoutBlocking)
{
    const std::string fifo = dir.File("pipe.tvr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string expected = fifo + " is a named pipe (FIFO), not a file.";

    auto open = std::async(std::launch::async, [&fifo] { return OpenFailure(fifo); });
    if (open.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the open of a FIFO without a writer blocked";
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets the blocked open go
    }
    EXPECT_EQ(open.get(), expected);

    // With a writer that has put a whole case in it: still not a file.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::string bytes = SavedDefaultCase();
    ASSERT_EQ(::write(writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    EXPECT_EQ(OpenFailure(fifo), expected);
    ::close(writer);
    ::close(reader);
}

// Devices and folders say what they are; files whose reported size is 0 but
// that hold bytes are read, never taken for an empty file (the default case).
TEST_F(SpecialCaseFiles, DevicesFoldersAndUnsizedFilesAreNeverTheDefaultCase)
{
    EXPECT_EQ(OpenFailure("/dev/zero"), "/dev/zero is a character device, not a file.");
    EXPECT_EQ(OpenFailure("/dev/urandom"), "/dev/urandom is a character device, not a file.");
    fs::create_directory(dir.Path() / "folder.tvr");
    EXPECT_EQ(OpenFailure(dir.File("folder.tvr")), dir.File("folder.tvr") + " is a folder, not a file.");

    // "Linux\n", reported as 0 bytes: a name of 'L' (76) bytes claimed by 6.
    const std::string unsized = "/proc/sys/kernel/ostype";
    struct stat status{};
    if (::stat(unsized.c_str(), &status) != 0 || status.st_size != 0)
        GTEST_SKIP() << unsized << " is missing or reports its size";
    EXPECT_EQ(OpenFailure(unsized), "Unexpected file format.");

    // A file that really is empty still opens as the default case.
    WriteBytes(dir.File("empty.tvr"), "");
    EXPECT_EQ(OpenFailure(dir.File("empty.tvr")), "opened");
}

// A length prefix claiming a name of 1 GiB in a file that holds it (sparse)
// is refused from the prefix alone: no gigabyte is read or allocated. Names
// up to the limit still open whole.
TEST_F(SpecialCaseFiles, GiantNamePrefixIsRefusedBeforeAnythingIsRead)
{
    const std::uint64_t gib = std::uint64_t{1} << 30;
    const struct {
        const char* what;
        std::string prefix;
        std::uint64_t nameBytes;
        std::string reason;
    } cases[] = {
        {"8-bit", std::string("\xFF\xFF\xFF\x00\x00\x00\x40", 7), gib,
         "Its case name is 1073741824 bytes long; a case name may have at most 1048576."},
        {"16-bit", std::string("\xFF\xFE\xFF\xFF\xFF\xFF\x00\x00\x00\x20", 10), gib,
         "Its case name is 536870912 characters long; a case name may have at most 1048576."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string path = dir.File("giant.tvr");
        WriteBytes(path, k.prefix);
        fs::resize_file(path, k.prefix.size() + k.nameBytes + 84);  // a hole of zeros
        const long before = PeakResidentKilobytes();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(OpenFailure(path), path + " cannot be opened. " + k.reason);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_LT(PeakResidentKilobytes() - before, 64 * 1024) << "kB more at the peak";
    }

    std::string name(kMaxCaseNameLength, 'n');
    const std::string atLimit = std::string("\xFF\xFF\xFF\x00\x00\x10\x00", 7) + name +
                                SavedDefaultCase().substr(35);
    WriteBytes(dir.File("limit.tvr"), atLimit);
    CTavrinDoc document;
    ReadCaseFile(document, dir.File("limit.tvr"));
    EXPECT_EQ(document.m_caseName.size(), kMaxCaseNameLength);
}

// Saving through a symbolic link (the application's Save of a case opened
// through one) updates the file it names; the link stays a link.
TEST_F(SpecialCaseFiles, SaveThroughALinkUpdatesTheLinkedFile)
{
    fs::create_directory(dir.Path() / "real");
    const std::string real = dir.File("real/a.tvr");
    CTavrinDoc document;
    SaveCaseFile(document, real);
    fs::create_symlink("real/a.tvr", dir.Path() / "link.tvr");

    CTavrinDoc opened;
    ReadCaseFile(opened, dir.File("link.tvr"));
    opened.m_caseName = "changed";
    opened.Recompute();
    EXPECT_TRUE(SaveCaseFile(opened, dir.File("link.tvr")).empty());
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.tvr"));
    EXPECT_EQ(opened.GetPathName(), dir.File("link.tvr"));
    CTavrinDoc reread;
    ReadCaseFile(reread, real);
    EXPECT_EQ(reread.m_caseName, "changed");
}

// A case file with a second name (hard link) is saved under this name; the
// save says that the other name keeps the old case, whole.
TEST_F(SpecialCaseFiles, SaveOfAHardLinkedFileSaysTheOtherNameKeepsTheOldCase)
{
    CTavrinDoc document;
    SaveCaseFile(document, dir.File("a.tvr"));
    const std::string old = ReadBytes(dir.File("a.tvr"));
    fs::create_hard_link(dir.File("a.tvr"), dir.File("b.tvr"));
    document.m_caseName = "changed";
    document.Recompute();
    const std::vector<std::string> notes = SaveCaseFile(document, dir.File("a.tvr"));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], dir.File("a.tvr") +
                            " had 2 names (hard links); the other names keep the old content, this "
                            "one now names the new file.");
    EXPECT_EQ(ReadBytes(dir.File("b.tvr")), old);
    EXPECT_NE(ReadBytes(dir.File("a.tvr")), old);
}

// A valid name of 250 bytes (and of 255) opens and saves back.
TEST_F(SpecialCaseFiles, LongestNamesSaveBack)
{
    for (const std::size_t length : {250u, 255u}) {
        const std::string path = dir.File(std::string(length - 4, 'x') + ".tvr");
        CTavrinDoc document;
        SaveCaseFile(document, path);
        CTavrinDoc opened;
        ReadCaseFile(opened, path);
        opened.m_caseName = "again";
        opened.Recompute();
        SaveCaseFile(opened, path);
        CTavrinDoc reread;
        ReadCaseFile(reread, path);
        EXPECT_EQ(reread.m_caseName, "again") << length;
    }
}
