#include "storage/CaseFiles.h"

#include "document/Archive.h"
#include "document/TavrinDoc.h"
#include "io/AtomicFile.h"
#include "io/File.h"
#include "io/FileException.h"
#include "storage/TextReportFile.h"
#include "text/StringTable.h"

#include <filesystem>
#include <new>

namespace {

// Messages name the file by its full path.
std::string FullPath(const std::string& path)
{
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.lexically_normal().string();
}

}  // namespace

void ReadCaseFile(CTavrinDoc& document, const std::string& path)
{
    const std::string fullPath = FullPath(path);
    try {
        CFile file(fullPath, CFile::readOnly);
        if (file.Length() > 0) {
            CArchive archive(file, CArchive::load);
            document.Serialize(archive);
        }
    } catch (const CFileException& error) {
        throw CCaseFileError(error.what());
    } catch (const CArchiveException& error) {
        throw CCaseFileError(error.what());
    } catch (const CCaseRefusedException& error) {
        throw CCaseFileError(FormatMessage(LoadString(StringId::CaseCannotBeOpened), {fullPath, error.what()}));
    } catch (const std::exception&) {
        throw CCaseFileError(std::string(LoadString(StringId::FailedToOpenDocument)));
    }
    document.SetPathName(fullPath);
    document.SetModifiedFlag(false);
}

void SaveCaseFile(CTavrinDoc& document, const std::string& path)
{
    const std::string fullPath = FullPath(path);
    try {
        std::string caseBytes;
        CArchive archive(caseBytes);
        document.Serialize(archive);
        archive.Flush();

        CAtomicFile caseFile(fullPath);
        caseFile.Write(caseBytes);
        caseFile.Finish();
        CPendingTextReport report(document);
        report.Commit();
        caseFile.Commit();
    } catch (const CFileException& error) {
        throw CCaseFileError(error.what());
    } catch (const std::exception&) {
        throw CCaseFileError(std::string(LoadString(StringId::FailedToSaveDocument)));
    }
    ++document.m_reportCounter;
    document.SetPathName(fullPath);
    document.SetModifiedFlag(false);
}
