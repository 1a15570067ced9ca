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
#include <string_view>

namespace {

// After the file's full path.
constexpr std::string_view kNotCaseFile = " is not a Tavra case file.";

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
        } else {
            // A size of 0 is not always the truth (files of /proc, for one):
            // what the file holds is read, up to far more than any case needs.
            const std::string bytes = file.ReadAtMost(kMaxUnsizedCaseFileBytes);
            if (!bytes.empty()) {
                CArchive archive{std::string_view(bytes)};
                document.Serialize(archive);
            }
        }
    } catch (const CFileException& error) {
        throw CCaseFileError(error.what());
    } catch (const CArchiveException& error) {
        throw CCaseFileError(error.what(), fullPath);
    } catch (const CCaseNameTooLongException& error) {
        throw CCaseFileError(FormatMessage(LoadString(StringId::CaseFileRefused), {fullPath, error.what()}));
    } catch (const CNotCaseFileException&) {
        throw CCaseFileError(fullPath + std::string(kNotCaseFile));
    } catch (const CCaseRefusedException& error) {
        throw CCaseFileError(FormatMessage(LoadString(StringId::CaseCannotBeOpened), {fullPath, error.what()}));
    } catch (const std::exception&) {
        throw CCaseFileError(std::string(LoadString(StringId::FailedToOpenDocument)));
    }
    document.SetPathName(fullPath);
    document.SetModifiedFlag(false);
}

std::vector<std::string> SaveCaseFile(CTavrinDoc& document, const std::string& path)
{
    const std::string fullPath = FullPath(path);
    std::vector<std::string> notes;
    const auto noteSplit = [&notes](const CAtomicFile& file) {
        if (file.SplitsHardLinks())
            notes.push_back(FormatMessage(LoadString(StringId::HardLinkSplit),
                                          {file.TargetPath(), std::to_string(file.LinkCount())}));
    };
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
        noteSplit(caseFile);
        noteSplit(report.File());
    } catch (const CFileException& error) {
        throw CCaseFileError(error.what());
    } catch (const std::exception&) {
        throw CCaseFileError(std::string(LoadString(StringId::FailedToSaveDocument)));
    }
    ++document.m_reportCounter;
    document.SetPathName(fullPath);
    document.SetModifiedFlag(false);
    return notes;
}
