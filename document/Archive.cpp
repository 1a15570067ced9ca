#include "document/Archive.h"

#include "io/File.h"
#include "io/FileException.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <fmt/format.h>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

CCaseNameTooLongException::CCaseNameTooLongException(std::uint64_t length, bool wide)
    : Refusal(fmt::format("Its case name is {} {} long; a case name may have at most {}.", length,
                                     wide ? "characters" : "bytes", kMaxCaseNameLength))
{
}

CArchive::CArchive(CFile& file, Mode mode) : m_mode(mode), m_file(&file)
{
    if (mode == load)
        m_remaining = file.Length();
}

CArchive::CArchive(std::string& out) : m_mode(store), m_memoryOut(&out) {}

CArchive::CArchive(std::string_view bytes)
    : m_mode(load), m_memoryIn(bytes), m_remaining(bytes.size())
{
}

void CArchive::Write(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        if (m_bufferUsed == m_buffer.size())
            Flush();
        const std::size_t chunk = std::min(size, m_buffer.size() - m_bufferUsed);
        std::memcpy(m_buffer.data() + m_bufferUsed, bytes, chunk);
        m_bufferUsed += chunk;
        bytes += chunk;
        size -= chunk;
    }
}

void CArchive::Flush()
{
    if (m_mode != store || m_bufferUsed == 0)
        return;
    if (m_file != nullptr)
        m_file->Write(m_buffer.data(), m_bufferUsed);
    else
        m_memoryOut->append(reinterpret_cast<const char*>(m_buffer.data()), m_bufferUsed);
    m_bufferUsed = 0;
}

void CArchive::Read(void* data, std::size_t size)
{
    if (size > m_remaining)
        throw CArchiveException();
    auto* bytes = static_cast<unsigned char*>(data);
    if (m_file == nullptr) {
        const std::size_t offset = m_memoryIn.size() - static_cast<std::size_t>(m_remaining);
        std::memcpy(bytes, m_memoryIn.data() + offset, size);
        m_remaining -= size;
        return;
    }
    while (size > 0) {
        if (m_bufferPos == m_bufferUsed) {
            m_bufferPos = 0;
            m_bufferUsed = m_file->Read(m_buffer.data(), m_buffer.size());
            if (m_bufferUsed == 0)
                throw CArchiveException();  // the file shrank under us
        }
        const std::size_t chunk = std::min(size, m_bufferUsed - m_bufferPos);
        std::memcpy(bytes, m_buffer.data() + m_bufferPos, chunk);
        m_bufferPos += chunk;
        bytes += chunk;
        size -= chunk;
        m_remaining -= chunk;
    }
}

template <typename T> void CArchive::WriteLittleEndian(T value)
{
    unsigned char bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    Write(bytes, sizeof bytes);
}

template <typename T> T CArchive::ReadLittleEndian()
{
    unsigned char bytes[sizeof(T)];
    Read(bytes, sizeof bytes);
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<T>(value | static_cast<T>(static_cast<T>(bytes[i]) << (8 * i)));
    return value;
}

CArchive& CArchive::operator<<(const std::string& text)
{
    const std::size_t length = text.size();
    if (length < 0xFF) {
        WriteLittleEndian(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
        WriteLittleEndian(std::uint8_t{0xFF});
        WriteLittleEndian(static_cast<std::uint16_t>(length));
    } else {
        if (length > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("a case name cannot be longer than 4294967295 bytes");
        WriteLittleEndian(std::uint8_t{0xFF});
        WriteLittleEndian(std::uint16_t{0xFFFF});
        WriteLittleEndian(static_cast<std::uint32_t>(length));
    }
    Write(text.data(), length);
    return *this;
}

CArchive& CArchive::operator<<(double value)
{
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value));
    return *this;
}

CArchive& CArchive::operator<<(std::uint32_t value)
{
    WriteLittleEndian(value);
    return *this;
}

std::uint64_t CArchive::ReadLength(bool& wide)
{
    for (;;) {
        const auto byteLength = ReadLittleEndian<std::uint8_t>();
        if (byteLength < 0xFF)
            return byteLength;
        const auto wordLength = ReadLittleEndian<std::uint16_t>();
        if (wordLength == 0xFFFE) {  // 16-bit characters follow, after a prefix of their own
            wide = true;
            continue;
        }
        if (wordLength < 0xFFFF)
            return wordLength;
        return ReadLittleEndian<std::uint32_t>();
    }
}

CArchive& CArchive::operator>>(std::string& text)
{
    bool wide = false;
    const std::uint64_t length = ReadLength(wide);
    const std::uint64_t bytes = wide ? 2 * length : length;
    if (bytes > m_remaining)
        throw CArchiveException();
    if (length > kMaxCaseNameLength)
        throw CCaseNameTooLongException(length, wide);
    if (!wide) {
        std::string read(static_cast<std::size_t>(length), '\0');
        Read(read.data(), read.size());
        text = std::move(read);
        return *this;
    }
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    for (char16_t& unit : units)
        unit = ReadLittleEndian<std::uint16_t>();
    text = Utf16ToWindows1252(units);
    return *this;
}

CArchive& CArchive::operator>>(double& value)
{
    value = std::bit_cast<double>(ReadLittleEndian<std::uint64_t>());
    return *this;
}

CArchive& CArchive::operator>>(std::uint32_t& value)
{
    value = ReadLittleEndian<std::uint32_t>();
    return *this;
}

void CArchive::WriteString(std::string_view text)
{
    Write(text.data(), text.size());
}
