#include "io/AtomicFile.h"

#include "io/FileException.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <fmt/format.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The longest file name the usual Linux file systems take (NAME_MAX).
constexpr std::size_t kNameMax = 255;
constexpr std::string_view kTemporaryEnding = ".tmp";
constexpr std::size_t kRandomDigits = 16;
// "." before the stem, "." and the digits after it, then the ending.
constexpr std::size_t kTemporaryExtra = 1 + 1 + kRandomDigits + 4;
constexpr int kMaxLinkDepth = 40;

std::string FolderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

std::string TemporaryNameBeside(const std::string& target)
{
    static std::mt19937_64 random{std::random_device{}()};
    const std::filesystem::path path(target);
    const std::string name =
        fmt::format(".{}.{:016x}{}", TemporaryStem(path.filename().string()), random(), kTemporaryEnding);
    return (path.parent_path() / name).string();
}

// The target's name as a temporary's name holds it, if name is one of ours.
std::optional<std::string_view> StemOfTemporary(std::string_view name)
{
    if (name.size() <= kTemporaryExtra || name.front() != '.' || !name.ends_with(kTemporaryEnding))
        return std::nullopt;
    const std::string_view digits = name.substr(name.size() - 4 - kRandomDigits, kRandomDigits);
    if (digits.find_first_not_of("0123456789abcdef") != std::string_view::npos ||
        name[name.size() - 5 - kRandomDigits] != '.')
        return std::nullopt;
    return name.substr(1, name.size() - kTemporaryExtra);
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename itself has succeeded
        ::close(fd);
    }
}

}  // namespace

std::string TemporaryStem(std::string_view fileName)
{
    return std::string(fileName.substr(0, kNameMax - kTemporaryExtra));
}

std::string FollowLinks(const std::string& path)
{
    std::filesystem::path current(path);
    for (int depth = 0;; ++depth) {
        struct stat status{};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current.string();
        if (depth == kMaxLinkDepth)
            CFileException::ThrowErrno(path, ELOOP);
        std::vector<char> target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1);
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size())
            CFileException::ThrowErrno(path, n < 0 ? errno : ENAMETOOLONG);
        const std::filesystem::path next(std::string(target.data(), static_cast<std::size_t>(n)));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
}

std::size_t RemoveStaleTemporaries(const std::string& folder,
                                   const std::function<bool(std::string_view targetName)>& test)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return 0;
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (const auto stem = StemOfTemporary(name); stem && test(*stem))
            candidates.emplace_back(name);
    }
    ::closedir(dir);

    std::size_t removed = 0;
    for (const std::string& name : candidates) {
        const std::string path = (std::filesystem::path(folder) / name).string();
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened{};
        struct stat named{};
        // A writer holds its temporary locked from its creation to its rename;
        // only one nobody holds is left over. It is removed while locked, and
        // only if the name still is the file that was locked.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named) && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

CAtomicFile::CAtomicFile(std::string targetPath) : m_targetPath(std::move(targetPath))
{
    m_replacedPath = FollowLinks(m_targetPath);
    struct stat target{};
    const bool exists = ::stat(m_replacedPath.c_str(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode))
        throw CFileException::NotAFile(m_targetPath, target.st_mode);
    if (exists && ::access(m_replacedPath.c_str(), W_OK) != 0)
        Fail(errno);  // a read-only file stays as it is
    m_linkCount = exists ? static_cast<unsigned long>(target.st_nlink) : 0;

    const std::string stem = TemporaryStem(std::filesystem::path(m_replacedPath).filename().string());
    RemoveStaleTemporaries(FolderOf(m_replacedPath), [&stem](std::string_view name) { return name == stem; });

    CreateTemporary();
    if (exists)
        ::chmod(m_tempPath.c_str(), target.st_mode & 07777);  // keep the target's permissions
}

void CAtomicFile::CreateTemporary()
{
    for (int attempt = 0;; ++attempt) {
        m_tempPath = TemporaryNameBeside(m_replacedPath);
        try {
            m_file = std::make_unique<CFile>(m_tempPath, CFile::createNew);
        } catch (const CFileException& error) {
            if (error.m_osError != EEXIST || attempt == 100)
                Fail(error.m_osError);
            continue;
        }
        // Locked at once; a cleaner that came between the creation and the
        // lock has removed the name, so the file is checked to be still ours.
        m_lockFd = ::open(m_tempPath.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat locked{};
        struct stat named{};
        if (m_lockFd >= 0 && ::flock(m_lockFd, LOCK_EX) == 0 && ::fstat(m_lockFd, &locked) == 0 &&
            ::lstat(m_tempPath.c_str(), &named) == 0 && SameFile(locked, named))
            return;
        const int error = m_lockFd < 0 ? errno : 0;
        if (m_lockFd >= 0)
            ::close(m_lockFd);
        m_lockFd = -1;
        m_file.reset();
        if (error != 0) {
            ::unlink(m_tempPath.c_str());
            m_tempPath.clear();
            Fail(error);
        }
        if (attempt == 100) {
            m_tempPath.clear();
            Fail(EEXIST);
        }
    }
}

CAtomicFile::~CAtomicFile()
{
    m_file.reset();
    if (!m_committed && !m_tempPath.empty())
        ::unlink(m_tempPath.c_str());
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

void CAtomicFile::Fail(int osError) const
{
    CFileException::ThrowErrno(m_targetPath, osError);
}

void CAtomicFile::Write(std::string_view bytes)
{
    try {
        m_file->Write(bytes.data(), bytes.size());
    } catch (const CFileException& error) {
        Fail(error.m_osError);
    }
}

void CAtomicFile::Finish()
{
    if (!m_file)
        return;
    try {
        m_file->Sync();
        m_file->Close();
    } catch (const CFileException& error) {
        Fail(error.m_osError);
    }
    m_file.reset();
}

void CAtomicFile::Commit()
{
    Finish();
    if (::rename(m_tempPath.c_str(), m_replacedPath.c_str()) != 0)
        Fail(errno);
    m_committed = true;
    ::close(m_lockFd);
    m_lockFd = -1;
    SyncFolder(FolderOf(m_replacedPath));
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    CAtomicFile file(path);
    file.Write(bytes);
    file.Commit();
    return file.SplitsHardLinks();
}
