#include "bladefiles/BladeGeometry.h"
#include "bladefiles/MeasuredPerformance.h"
#include "bladefiles/Polar.h"
#include "bladefiles/TextFile.h"

#include "tests/bladefiles/BladeFileTesting.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// What every reader refuses before it reads a byte: files it cannot open,
// folders, FIFOs (without waiting for a writer) and files far too large.

namespace {

const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> kReaders = {
    {"geometry", [](const std::string& p) { ReadBladeGeometry(p, 0.254); }},
    {"polar", [](const std::string& p) { ReadPolar(p); }},
    {"run", [](const std::string& p) { ReadMeasuredRun(p); }},
    {"static", [](const std::string& p) { ReadMeasuredStatic(p); }},
};

void ExpectEveryReaderRefuses(const std::string& path, const std::string& problem)
{
    for (const auto& [name, read] : kReaders) {
        SCOPED_TRACE(name);
        ExpectBladeFileError(read, path, 0, problem);
    }
}

TEST(BladeFileAccess, AMissingFileIsNamedWithTheSystemsReason)
{
    TempDir dir;
    ExpectEveryReaderRefuses(dir.File("absent_4011.txt"),
                             std::string("cannot be opened: ") + std::strerror(ENOENT));
}

TEST(BladeFileAccess, AFolderIsRefused)
{
    TempDir dir;
    ExpectEveryReaderRefuses(dir.File("."), "is a folder, not a file");
}

TEST(BladeFileAccess, AFifoIsRefusedWithoutWaitingForAWriter)
{
    TempDir dir;
    const std::string fifo = dir.File("pipe_4011.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    ExpectEveryReaderRefuses(fifo, "is a named pipe (FIFO), not a file");
}

TEST(BladeFileAccess, ASocketIsRefusedSayingWhatItIs)
{
    TempDir dir;
    const std::string path = dir.File("socket_4011.txt");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ExpectEveryReaderRefuses(path, "is a socket, not a file");
    ::close(fd);
}

TEST(BladeFileAccess, AFileLargerThanTheBoundIsRefusedUnread)
{
    TempDir dir;
    const std::string big = dir.File("big_4011.txt");
    WriteBytes(big, "r/R c/R beta\n");
    // Sparse: 16 MiB and one byte on the disk costs nothing.
    ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(kMaxBladeFileBytes + 1)), 0);
    ExpectEveryReaderRefuses(big, "is larger than 16 MiB, too large for a blade file");

    const std::string atBound = dir.File("bound.txt");
    WriteBytes(atBound, "r/R c/R beta\n0.5 0.1 20\n1.0 0.05 10\n");
    ASSERT_EQ(::truncate(atBound.c_str(), static_cast<off_t>(kMaxBladeFileBytes)), 0);
    // At the bound it is read; the NUL padding is then a fault of the content.
    ExpectBladeFileError([](const std::string& p) { ReadBladeGeometry(p, 0.254); }, atBound, 4,
                         "expected 3 columns (r/R c/R beta), found 1");
}

TEST(BladeFileAccess, AnUnreadableFileIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string locked = dir.File("locked_4011.txt");
    WriteBytes(locked, "r/R c/R beta\n");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    ExpectEveryReaderRefuses(locked, std::string("cannot be opened: ") + std::strerror(EACCES));
}

}  // namespace
