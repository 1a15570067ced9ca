#pragma once

#include "text/Refusal.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CFile;

// The longest case name a case file may carry, in bytes (8-bit form) or
// characters (16-bit form): far beyond anything the dialogs make (31
// characters), far below what would strain memory.
inline constexpr std::uint64_t kMaxCaseNameLength = 1024 * 1024;

// A case file whose name's length prefix asks for more than
// kMaxCaseNameLength; what() says how long and the limit. Thrown from the
// prefix alone, before the name is read or memory is taken for it.
class CCaseNameTooLongException : public Refusal {
public:
    CCaseNameTooLongException(std::uint64_t length, bool wide);
};

// A buffered binary archive in the case file's encoding: little-endian
// integers, doubles bit for bit as 8 little-endian bytes, and strings with
// a length prefix of 1, 3 or 7 bytes. Stores into a file or into memory;
// loads from a file or from memory. Reading past the end (or a length prefix
// asking for more bytes than remain, checked before anything is allocated)
// throws CArchiveException; file errors throw CFileException.
class CArchive {
public:
    enum Mode { store, load };
    static constexpr std::size_t kBufferSize = 4096;

    CArchive(CFile& file, Mode mode);
    // Storing into memory: the bytes are appended to out.
    explicit CArchive(std::string& out);
    // Loading from memory.
    explicit CArchive(std::string_view bytes);
    // A storing archive must be flushed; the destructor does not write.
    ~CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    CArchive& operator<<(const std::string& text);  // length prefix, then the bytes
    CArchive& operator<<(double value);
    CArchive& operator<<(std::uint32_t value);
    CArchive& operator>>(std::string& text);  // 8-bit or 16-bit form (converted to Windows-1252)
    CArchive& operator>>(double& value);
    CArchive& operator>>(std::uint32_t& value);

    // Raw bytes, no prefix, no translation (text files).
    void WriteString(std::string_view text);
    // Hands every buffered byte to the file (or the memory).
    void Flush();

    // Bytes still to be read (loading).
    std::uint64_t Remaining() const { return m_remaining; }

private:
    void Write(const void* data, std::size_t size);
    void Read(void* data, std::size_t size);
    std::uint64_t ReadLength(bool& wide);
    template <typename T> void WriteLittleEndian(T value);
    template <typename T> T ReadLittleEndian();

    Mode m_mode;
    CFile* m_file = nullptr;
    std::string* m_memoryOut = nullptr;
    std::string_view m_memoryIn;
    std::uint64_t m_remaining = 0;
    std::array<unsigned char, kBufferSize> m_buffer{};
    std::size_t m_bufferUsed = 0;  // storing: bytes waiting; loading: bytes available
    std::size_t m_bufferPos = 0;   // loading: next byte to hand out
};
