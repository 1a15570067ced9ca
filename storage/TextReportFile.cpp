#include "storage/TextReportFile.h"

#include "document/TavrinDoc.h"
#include "document/ReportFileName.h"
#include "report/ComposeReport.h"
#include "report/ReportText.h"
#include "text/Windows1252.h"

#include <filesystem>

namespace {

// Recomputes first, so that the file shows the state and the time of the
// save. Temporaries a killed save left of any report of the same series
// (the same name before the counter) go first: the counter of a new document
// starts again at 1, so the same names do not always come back.
std::string RecomputedReportPath(CTavrinDoc& document)
{
    document.Recompute();
    const std::string path = TextReportPath(document);
    const std::string first = Windows1252ToUtf8(ReportFileName(document.m_namePrefix, 0));
    const std::string series = first.substr(0, first.size() - std::string_view("00.txt").size());
    RemoveStaleTemporaries(std::filesystem::path(path).parent_path().string(), [&series](std::string_view name) {
        if (!name.starts_with(series) || !name.ends_with(".txt"))
            return false;
        const std::string_view counter = name.substr(series.size(), name.size() - series.size() - 4);
        return counter.size() >= 2 && counter.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
    });
    return path;
}

}  // namespace

std::string TextReportPath(const CTavrinDoc& document)
{
    return (std::filesystem::current_path() / Windows1252ToUtf8(document.m_reportFileName)).string();
}

CPendingTextReport::CPendingTextReport(CTavrinDoc& document)
    : m_file(RecomputedReportPath(document))
{
    m_file.Write(ReportFileText(ComposeReport(document)));
    m_file.Finish();
}

void CPendingTextReport::Commit()
{
    m_file.Commit();
}

void WriteTextReport(CTavrinDoc& document)
{
    CPendingTextReport report(document);
    report.Commit();
    ++document.m_reportCounter;
}
