#include "io/FileException.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(CFileException, OperatingSystemErrorsMapToTheirMessages)
{
    const struct {
        int osError;
        const char* message;
    } cases[] = {
        {ENOENT, "/d/case.tvr was not found."},
        {ENOTDIR, "/d/case.tvr contains an invalid path."},
        {ENAMETOOLONG, "/d/case.tvr contains an invalid path."},
        {EMFILE, "/d/case.tvr could not be opened because there are too many open files."},
        {EACCES, "Access to /d/case.tvr was denied."},
        {EROFS, "Access to /d/case.tvr was denied."},
        {EISDIR, "Access to /d/case.tvr was denied."},
        {ENOSPC, "Disk full while accessing /d/case.tvr."},
        {EDQUOT, "Disk full while accessing /d/case.tvr."},
        {EIO, "A hardware I/O error was reported while accessing /d/case.tvr."},
        {ETXTBSY, "A sharing violation occurred while accessing /d/case.tvr."},
        {ENOLCK, "A locking violation occurred while accessing /d/case.tvr."},
        {EBADF, "An invalid file handle was associated with /d/case.tvr."},
        {ESPIPE, "Seek failed on /d/case.tvr"},
        {EPROTO, "An unknown error occurred while accessing /d/case.tvr."},
    };
    for (const auto& k : cases) {
        try {
            CFileException::ThrowErrno("/d/case.tvr", k.osError);
        } catch (const CFileException& error) {
            EXPECT_STREQ(error.what(), k.message) << k.osError;
            EXPECT_EQ(error.m_fileName, "/d/case.tvr");
            EXPECT_EQ(error.m_osError, k.osError);
        }
    }
}

TEST(CFileException, EveryCauseHasItsOwnMessage)
{
    const std::pair<CFileException::Cause, const char*> cases[] = {
        {CFileException::directoryFull, "f could not be created because the directory is full."},
        {CFileException::endOfFile, "An attempt was made to access f past its end."},
        {CFileException::generic, "An unknown error occurred while accessing f."},
    };
    for (const auto& [cause, message] : cases)
        EXPECT_STREQ(CFileException(cause, "f").what(), message);
}
