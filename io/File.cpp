#include "io/File.h"

#include "io/FileException.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::CFile(const std::string& path, Mode mode) : m_path(path)
{
    // Reading opens without blocking: a FIFO without a writer (or a device)
    // must not hang the open; it is refused below once its type is known.
    int flags = O_CLOEXEC | O_NOCTTY;
    switch (mode) {
    case readOnly: flags |= O_RDONLY | O_NONBLOCK; break;
    case createTruncate: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case createNew: flags |= O_RDWR | O_CREAT | O_EXCL; break;
    }
    do
        m_fd = ::open(path.c_str(), flags, 0666);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all: say what it is, as for a FIFO.
        struct stat status{};
        if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            throw CFileException::NotAFile(path, status.st_mode);
        CFileException::ThrowErrno(path, error);
    }
    if (mode == readOnly) {
        struct stat status{};
        if (::fstat(m_fd, &status) != 0) {
            const int error = errno;
            ::close(m_fd);
            m_fd = -1;
            CFileException::ThrowErrno(path, error);
        }
        if (!S_ISREG(status.st_mode)) {
            ::close(m_fd);
            m_fd = -1;
            throw CFileException::NotAFile(path, status.st_mode);
        }
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    }
}

CFile::~CFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::size_t CFile::Read(void* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            CFileException::ThrowErrno(m_path, errno);
    }
}

std::string CFile::ReadAtMost(std::size_t limit)
{
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < limit) {
        const std::size_t n = Read(buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

void CFile::Write(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            CFileException::ThrowErrno(m_path, errno);
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

std::uint64_t CFile::Length() const
{
    struct stat status{};
    if (::fstat(m_fd, &status) != 0)
        CFileException::ThrowErrno(m_path, errno);
    return static_cast<std::uint64_t>(status.st_size);
}

void CFile::Sync()
{
    if (::fsync(m_fd) != 0)
        CFileException::ThrowErrno(m_path, errno);
}

void CFile::Close()
{
    const int fd = m_fd;
    m_fd = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
        CFileException::ThrowErrno(m_path, errno);
}
