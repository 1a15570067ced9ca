#pragma once

#include "text/Refusal.h"
#include "text/StringTable.h"

#include <string>

// A file that could not be opened, created, read or written: the cause and
// the full path of the file, as a message for the user names them. Like
// every file error here, a refusal: what was asked of the file cannot be done.
class CFileException : public Refusal {
public:
    enum Cause {
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
        notAFile,  // a folder, a FIFO, a device or a socket where a file was meant
    };

    CFileException(Cause cause, std::string fileName, int osError = 0);

    // fileName is something other than a regular file (its st_mode says what):
    // "PATH is a folder, not a file." and its siblings.
    static CFileException NotAFile(std::string fileName, unsigned fileMode);

    // The cause the operating system's error number stands for.
    static Cause CauseFromErrno(int osError);
    // Throws the exception for errno (or the given error) on fileName.
    [[noreturn]] static void ThrowErrno(const std::string& fileName, int osError);

    Cause m_cause;
    std::string m_fileName;  // full path, UTF-8
    int m_osError;

private:
    CFileException(Cause cause, std::string fileName, int osError, const std::string& message);
};

// A case file that ends before its last value (or whose length prefix asks for
// more bytes than remain): "Unexpected file format.".
class CArchiveException : public Refusal {
public:
    CArchiveException();
};

// A case that was read but cannot be computed; what() is the reason, one
// sentence for the user.
class CCaseRefusedException : public Refusal {
public:
    using Refusal::Refusal;
};

// A case that cannot be computed from bytes that are no case file at all
// (LooksLikeNoCaseFile); what() is still the case's reason.
class CNotCaseFileException : public CCaseRefusedException {
public:
    using CCaseRefusedException::CCaseRefusedException;
};
