#include "storage/TextReportFile.h"

#include "document/TavrinDoc.h"
#include "report/ComposeReport.h"
#include "report/ReportText.h"
#include "text/Windows1252.h"

#include <filesystem>

namespace {

// Recomputes first, so that the file shows the state and the time of the save.
std::string RecomputedReportPath(CTavrinDoc& document)
{
    document.Recompute();
    return TextReportPath(document);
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
