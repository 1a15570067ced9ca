#include "fuzz/OpenCaseFromPath.h"

#include "document/TavrinDoc.h"
#include "storage/CaseFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the path gave: the case stored again, or the message.
struct PathOutcome {
    bool opened = false;
    std::string storedOrMessage;
};

PathOutcome OpenPath(const std::string& path)
{
    CTavrinDoc document;
    try {
        ReadCaseFile(document, path);
    } catch (const CCaseFileError& error) {
        return {false, error.what()};
    }
    return {true, StoreCase(document)};
}

void WriteWhole(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot write " + path);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(fd);
}

}  // namespace

CPathRoad::CPathRoad(std::string folder)
{
    const std::filesystem::path base(folder);
    m_file = (base / "case.tvr").string();
    m_link = (base / "link.tvr").string();
    m_fifo = (base / "pipe.tvr").string();
    std::filesystem::remove(m_link);
    std::filesystem::remove(m_fifo);
    std::filesystem::create_symlink("case.tvr", m_link);
    if (::mkfifo(m_fifo.c_str(), 0644) != 0)
        throw std::runtime_error("cannot make the FIFO " + m_fifo);
}

CPathRoad::~CPathRoad()
{
    if (m_fifoWriter >= 0)
        ::close(m_fifoWriter);
    if (m_fifoReader >= 0)
        ::close(m_fifoReader);
    std::error_code ignored;
    std::filesystem::remove(m_file, ignored);
    std::filesystem::remove(m_link, ignored);
    std::filesystem::remove(m_fifo, ignored);
}

std::optional<std::string> CPathRoad::FaultIn(std::string_view bytes, const CaseBytesOutcome& fromBytes)
{
    WriteWhole(m_file, bytes);
    for (const std::string& path : {m_file, m_link}) {
        const PathOutcome outcome = OpenPath(path);
        if (outcome.opened != fromBytes.Opened())
            return (outcome.opened ? "the path opened what the bytes refused: " + path
                                   : "the path refused what the bytes opened: " + outcome.storedOrMessage);
        if (outcome.opened && outcome.storedOrMessage != fromBytes.storedOnce)
            return "the case opened from " + path + " differs from the one opened from the bytes";
    }

    // Without a writer first (every other input), then with one that has
    // put the bytes in (as many as the pipe takes).
    const std::string refusal = m_fifo + " is a named pipe (FIFO), not a file.";
    PathOutcome fifo = OpenPath(m_fifo);
    if (fifo.opened || fifo.storedOrMessage != refusal)
        return "a FIFO without a writer was not refused: " + fifo.storedOrMessage;
    if (m_fifoWriter < 0) {
        m_fifoReader = ::open(m_fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_fifoWriter = ::open(m_fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (m_fifoWriter >= 0 && !bytes.empty())
        [[maybe_unused]] const ssize_t ignored = ::write(m_fifoWriter, bytes.data(), bytes.size());
    fifo = OpenPath(m_fifo);
    if (fifo.opened || fifo.storedOrMessage != refusal)
        return "a FIFO with a writer was not refused: " + fifo.storedOrMessage;
    // Drained, so that the next input finds room.
    char drain[4096];
    while (m_fifoReader >= 0 && ::read(m_fifoReader, drain, sizeof drain) > 0) {
    }
    return std::nullopt;
}
