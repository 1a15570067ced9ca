#include "io/FileException.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

StringId MessageIdOf(CFileException::Cause cause)
{
    switch (cause) {
    case CFileException::generic: return StringId::FileErrorGeneric;
    case CFileException::fileNotFound: return StringId::FileErrorNotFound;
    case CFileException::badPath: return StringId::FileErrorBadPath;
    case CFileException::tooManyOpenFiles: return StringId::FileErrorTooManyOpenFiles;
    case CFileException::accessDenied: return StringId::FileErrorAccessDenied;
    case CFileException::invalidFile: return StringId::FileErrorInvalidFile;
    case CFileException::directoryFull: return StringId::FileErrorDirectoryFull;
    case CFileException::badSeek: return StringId::FileErrorBadSeek;
    case CFileException::hardIO: return StringId::FileErrorHardIO;
    case CFileException::sharingViolation: return StringId::FileErrorSharingViolation;
    case CFileException::lockViolation: return StringId::FileErrorLockViolation;
    case CFileException::diskFull: return StringId::FileErrorDiskFull;
    case CFileException::endOfFile: return StringId::FileErrorEndOfFile;
    case CFileException::notAFile: return StringId::FileErrorNotAFile;
    }
    return StringId::FileErrorGeneric;
}

std::string MessageFor(CFileException::Cause cause, const std::string& fileName)
{
    return FormatMessage(LoadString(MessageIdOf(cause)), {fileName, LoadString(StringId::FileKindOther)});
}

StringId KindOf(unsigned fileMode)
{
    switch (fileMode & S_IFMT) {
    case S_IFDIR: return StringId::FileKindFolder;
    case S_IFIFO: return StringId::FileKindFifo;
    case S_IFCHR: return StringId::FileKindCharacterDevice;
    case S_IFBLK: return StringId::FileKindBlockDevice;
    case S_IFSOCK: return StringId::FileKindSocket;
    default: return StringId::FileKindOther;
    }
}

}  // namespace

CFileException::CFileException(Cause cause, std::string fileName, int osError)
    : Refusal(MessageFor(cause, fileName)),
      m_cause(cause),
      m_fileName(std::move(fileName)),
      m_osError(osError)
{
}

CFileException::CFileException(Cause cause, std::string fileName, int osError, const std::string& message)
    : Refusal(message), m_cause(cause), m_fileName(std::move(fileName)), m_osError(osError)
{
}

CFileException CFileException::NotAFile(std::string fileName, unsigned fileMode)
{
    const std::string message =
        FormatMessage(LoadString(StringId::FileErrorNotAFile), {fileName, LoadString(KindOf(fileMode))});
    const int osError = (fileMode & S_IFMT) == S_IFDIR ? EISDIR : EINVAL;
    return CFileException(notAFile, std::move(fileName), osError, message);
}

CFileException::Cause CFileException::CauseFromErrno(int osError)
{
    switch (osError) {
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
    case EILSEQ: return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY: return accessDenied;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case EMLINK: return directoryFull;
    case EIO: return hardIO;
    case ETXTBSY:
    case EBUSY: return sharingViolation;
    case EWOULDBLOCK:
    case ENOLCK: return lockViolation;
    case EBADF: return invalidFile;
    case ESPIPE: return badSeek;
    default: return generic;
    }
}

void CFileException::ThrowErrno(const std::string& fileName, int osError)
{
    throw CFileException(CauseFromErrno(osError), fileName, osError);
}

CArchiveException::CArchiveException()
    : Refusal(std::string(LoadString(StringId::UnexpectedFileFormat)))
{
}
