#include "bladefiles/TextFile.h"

#include "bladefiles/BladeFileError.h"
#include "text/ShownText.h"
#include "text/StringTable.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every road out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// What a path that is not a regular file is, in the words the case files'
// refusals use ("is a named pipe (FIFO), not a file").
std::string NotAFile(mode_t mode)
{
    const StringId kind = S_ISDIR(mode)    ? StringId::FileKindFolder
                          : S_ISFIFO(mode) ? StringId::FileKindFifo
                          : S_ISCHR(mode)  ? StringId::FileKindCharacterDevice
                          : S_ISBLK(mode)  ? StringId::FileKindBlockDevice
                          : S_ISSOCK(mode) ? StringId::FileKindSocket
                                           : StringId::FileKindOther;
    return fmt::format("is {}, not a file", LoadString(kind));
}

}  // namespace

std::string ReadBladeFileText(const std::filesystem::path& file)
{
    // O_NONBLOCK: opening a FIFO with no writer must not hang; it is refused
    // below as not a regular file.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        const int error = errno;
        // A socket cannot be opened at all: say what it is, as for a FIFO.
        struct stat status {};
        if (error == ENXIO && ::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            throw BladeFileError(file, NotAFile(status.st_mode));
        throw BladeFileError(file, fmt::format("cannot be opened: {}", std::strerror(error)));
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        throw BladeFileError(file, fmt::format("cannot be read: {}", std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        throw BladeFileError(file, NotAFile(status.st_mode));
    if (static_cast<std::uint64_t>(status.st_size) > kMaxBladeFileBytes)
        throw BladeFileError(file, "is larger than 16 MiB, too large for a blade file");

    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw BladeFileError(file, fmt::format("cannot be read: {}", std::strerror(errno)));
        }
        if (got == 0)
            break;
        // The file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(got) > kMaxBladeFileBytes)
            throw BladeFileError(file, "is larger than 16 MiB, too large for a blade file");
        text.append(buffer, static_cast<std::size_t>(got));
    }
    // Editors on Windows start a UTF-8 file with a byte order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    if (text.empty())
        throw BladeFileError(file, "is empty");
    return text;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i]))
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

std::vector<std::string_view> SplitCsvFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        fields.push_back(Trimmed(line.substr(0, comma)));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

bool IsBlank(std::string_view line) { return Trimmed(line).empty(); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

double ParseNumber(std::string_view field, const std::filesystem::path& file, std::size_t line)
{
    // Shown as read, but never a whole megabyte of junk nor a control byte.
    const auto shown = [&] { return ShownText(field); };
    std::string_view digits = field;
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-' && digits[1] != '+')
        digits.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number out of range followed by junk is junk.
    if (error == std::errc::invalid_argument || end != digits.data() + digits.size())
        throw BladeFileError(file, line, fmt::format("\"{}\" is not a number", shown()));
    if (error == std::errc::result_out_of_range)
        throw BladeFileError(file, line, fmt::format("\"{}\" is out of the range of numbers", shown()));
    if (!std::isfinite(value))
        throw BladeFileError(file, line, fmt::format("\"{}\" is not a finite number", shown()));
    return value;
}
