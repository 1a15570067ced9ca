#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// An open file (POSIX descriptor) whose every failure throws CFileException
// naming the file. Closed by its destructor. Opened for reading, it must be a
// regular file: a folder, a FIFO, a device or a socket is refused at once
// (CFileException::notAFile), without waiting for a FIFO's writer.
class CFile {
public:
    enum Mode { readOnly, createTruncate, createNew };

    CFile(const std::string& path, Mode mode);
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Reads up to size bytes; 0 at the end of the file.
    std::size_t Read(void* buffer, std::size_t size);
    // Reads up to limit bytes from the current position, to the end of the
    // file or the limit, whichever comes first (files whose size the system
    // reports as 0, such as those of /proc, still hold bytes).
    std::string ReadAtMost(std::size_t limit);
    void Write(const void* data, std::size_t size);
    std::uint64_t Length() const;
    // Forces the written bytes to the disk.
    void Sync();
    // Closes now, reporting a failure of the close itself.
    void Close();

    const std::string& Path() const { return m_path; }
    int Descriptor() const { return m_fd; }

private:
    std::string m_path;
    int m_fd = -1;
};
