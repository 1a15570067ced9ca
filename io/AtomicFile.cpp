#include "io/AtomicFile.h"

#include "io/FileException.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

std::string TemporaryNameBeside(const std::string& target)
{
    static std::mt19937_64 random{std::random_device{}()};
    const std::filesystem::path path(target);
    return (path.parent_path() / fmt::format(".{}.{:016x}.tmp", path.filename().string(), random()))
        .string();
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

CAtomicFile::CAtomicFile(std::string targetPath) : m_targetPath(std::move(targetPath))
{
    struct stat target{};
    const bool exists = ::stat(m_targetPath.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode))
        Fail(EISDIR);
    if (exists && ::access(m_targetPath.c_str(), W_OK) != 0)
        Fail(errno);  // a read-only file stays as it is

    for (int attempt = 0;; ++attempt) {
        m_tempPath = TemporaryNameBeside(m_targetPath);
        try {
            m_file = std::make_unique<CFile>(m_tempPath, CFile::createNew);
            break;
        } catch (const CFileException& error) {
            if (error.m_osError != EEXIST || attempt == 100)
                Fail(error.m_osError);
        }
    }
    if (exists)
        ::chmod(m_tempPath.c_str(), target.st_mode & 07777);  // keep the target's permissions
}

CAtomicFile::~CAtomicFile()
{
    m_file.reset();
    if (!m_committed && !m_tempPath.empty())
        ::unlink(m_tempPath.c_str());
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
    if (::rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0)
        Fail(errno);
    m_committed = true;
    SyncFolder(FolderOf(m_targetPath));
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    CAtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}
