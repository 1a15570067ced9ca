#include "ui/exports/ExportCommands.h"

#include "export/DocumentOptimum.h"
#include "document/CaseFileName.h"
#include "document/TavrinDoc.h"
#include "drawing/SvgWriter.h"
#include "export/OptimumExports.h"
#include "export/StationCsv.h"
#include "io/AtomicFile.h"
#include "text/Refusal.h"
#include "text/StringTable.h"
#include "ui/printing/PainterDC.h"
#include "ui/printing/PrintService.h"
#include "ui/printing/TemplatePrinting.h"
#include "ui/report/ReportPages.h"
#include "ui/shell/Resources.h"
#include "ui/shell/UserPrompts.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <filesystem>
#include <functional>

namespace {

// The save dialog, then the question before replacing a file; No chooses again.
std::optional<std::string> ChooseFile(QWidget* parent, CUserPrompts& prompts, std::string_view title,
                                      std::string_view filter, std::string proposed)
{
    const std::vector<std::string> filters = {std::string(filter), std::string(res::kFilterAllFiles)};
    for (;;) {
        const std::optional<std::string> chosen =
            prompts.GetSaveFileName(parent, std::string(title), filters, proposed);
        if (!chosen)
            return std::nullopt;
        std::error_code ignored;
        if (!std::filesystem::exists(*chosen, ignored) ||
            prompts.AskYesNo(parent, FormatMessage(res::kAskToReplace, {*chosen})))
            return chosen;
        proposed = *chosen;
    }
}

// Chooses the file, makes the bytes and writes them atomically; any failure
// (a file error naming the file, a template that cannot be drawn) is shown.
bool Export(QWidget* parent, CUserPrompts& prompts, std::string_view title, std::string_view filter,
            const std::string& proposed, const std::function<std::string()>& bytes)
{
    const std::optional<std::string> path = ChooseFile(parent, prompts, title, filter, proposed);
    if (!path)
        return false;
    try {
        if (WriteFileAtomically(*path, bytes()))
            prompts.ShowInformation(parent, FormatMessage(LoadString(StringId::HardLinkSplit), {*path, "several"}));
    } catch (const std::exception& error) {
        prompts.ShowError(parent, ShownMessage(error));
        return false;
    }
    return true;
}

std::string ToBytes(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

bool ExportToFile(QWidget* parent, CUserPrompts& prompts, std::string_view title, std::string_view filter,
                  const std::string& proposed, const std::function<std::string()>& bytes)
{
    return Export(parent, prompts, title, filter, proposed, bytes);
}

std::string ProposedExportName(const CTavrinDoc& document, const std::string& ending)
{
    std::filesystem::path name(ProposedCaseFileName(document));
    name.replace_extension();
    return name.string() + ending;
}

bool ExportStationsCsv(QWidget* parent, CUserPrompts& prompts, const CTavrinDoc& document)
{
    return Export(parent, prompts, res::kExportStationsTitle, res::kFilterCsv, ProposedExportName(document, ".csv"),
                  [&document] { return StationCsv(document); });
}

bool ExportReportPdf(QWidget* parent, CUserPrompts& prompts, CPrintService& printing, const CTavrinDoc& document)
{
    const QPageLayout layout = printing.Printer().pageLayout();
    return Export(parent, prompts, res::kExportReportTitle, res::kFilterPdf,
                  ProposedExportName(document, "-report.pdf"), [&document, layout] {
                      QByteArray bytes;
                      QBuffer buffer(&bytes);
                      buffer.open(QIODevice::WriteOnly);
                      {
                          // The printer's page: its paper, margins and resolution.
                          QPdfWriter writer(&buffer);
                          writer.setTitle(QString::fromStdString(document.GetTitle()));
                          writer.setCreator(QStringLiteral("Tavra"));
                          writer.setResolution(CPrintService::kResolution);
                          writer.setPageLayout(layout);
                          QPainter painter(&writer);
                          // Every page, as CTavrinView::OnPrint draws them on the printer.
                          PaintReportPages(painter, document);
                      }
                      return ToBytes(bytes);
                  });
}

bool ExportTemplatePdf(QWidget* parent, CUserPrompts& prompts, CPrintService& printing, const CTavrinDoc& document)
{
    const QPageLayout layout = printing.Printer().pageLayout();
    return Export(parent, prompts, res::kExportTemplatePdfTitle, res::kFilterPdf,
                  ProposedExportName(document, "-template.pdf"), [&document, layout] {
                      return ToBytes(DrawingPdf(BuildTemplateForPaper(document, layout),
                                                QString::fromStdString(document.GetTitle())));
                  });
}

bool ExportTemplateSvg(QWidget* parent, CUserPrompts& prompts, CPrintService& printing, const CTavrinDoc& document)
{
    const QPageLayout layout = printing.Printer().pageLayout();
    return Export(parent, prompts, res::kExportTemplateSvgTitle, res::kFilterSvg,
                  ProposedExportName(document, "-template.svg"),
                  [&document, layout] { return DrawingToSvg(BuildTemplateForPaper(document, layout)); });
}

Drawing OptimumTemplateForPaper(const CTavrinDoc& document, const QPageLayout& layout)
{
    return BuildTemplateForPaper(OptimumWorkshopBlade(document, DocumentOptimumBlade(document)), layout);
}

bool ExportOptimumCsv(QWidget* parent, CUserPrompts& prompts, const CTavrinDoc& document)
{
    return Export(parent, prompts, res::kExportOptimumCsvTitle, res::kFilterCsv,
                  ProposedExportName(document, "-optimum.csv"),
                  [&document] { return OptimumCsv(DocumentOptimumBlade(document)); });
}

bool ExportOptimumTemplatePdf(QWidget* parent, CUserPrompts& prompts, CPrintService& printing,
                              const CTavrinDoc& document)
{
    const QPageLayout layout = printing.Printer().pageLayout();
    return Export(parent, prompts, res::kExportOptimumTemplatePdfTitle, res::kFilterPdf,
                  ProposedExportName(document, "-optimum-template.pdf"), [&document, layout] {
                      return ToBytes(DrawingPdf(OptimumTemplateForPaper(document, layout),
                                                QString::fromStdString(document.GetTitle())));
                  });
}

bool ExportOptimumTemplateSvg(QWidget* parent, CUserPrompts& prompts, CPrintService& printing,
                              const CTavrinDoc& document)
{
    const QPageLayout layout = printing.Printer().pageLayout();
    return Export(parent, prompts, res::kExportOptimumTemplateSvgTitle, res::kFilterSvg,
                  ProposedExportName(document, "-optimum-template.svg"),
                  [&document, layout] { return DrawingToSvg(OptimumTemplateForPaper(document, layout)); });
}
