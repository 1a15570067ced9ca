#pragma once

#include "drawing/Drawing.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPrintService;
class CTavrinDoc;
class CUserPrompts;
class QPageLayout;
class QWidget;

// The File menu's exports of the active document. Each asks for the file
// with the save dialog (proposing the document's name with the export's
// ending, and asking before it replaces a file), writes it in one go so that
// an old file stays whole until the new one is complete, and reports a
// failure in a message box that names the file and the cause. True when the
// file was written.

// The station table, as `tavra-cli csv` writes it.
bool ExportStationsCsv(QWidget* parent, CUserPrompts& prompts, const CTavrinDoc& document);
// The report's printed page, drawn as the printer draws it, on the paper and
// margins of the printer's setup.
bool ExportReportPdf(QWidget* parent, CUserPrompts& prompts, CPrintService& printing, const CTavrinDoc& document);
// The full-size blade template on the paper of the printer's setup.
bool ExportTemplatePdf(QWidget* parent, CUserPrompts& prompts, CPrintService& printing, const CTavrinDoc& document);
bool ExportTemplateSvg(QWidget* parent, CUserPrompts& prompts, CPrintService& printing, const CTavrinDoc& document);
// The same for the document's optimum blade: its stations as `tavra-cli
// optimum` writes them and its full-size template. A case without an optimum
// blade shows why.
bool ExportOptimumCsv(QWidget* parent, CUserPrompts& prompts, const CTavrinDoc& document);
bool ExportOptimumTemplatePdf(QWidget* parent, CUserPrompts& prompts, CPrintService& printing,
                              const CTavrinDoc& document);
bool ExportOptimumTemplateSvg(QWidget* parent, CUserPrompts& prompts, CPrintService& printing,
                              const CTavrinDoc& document);
// The optimum blade's template on the paper of a page layout; throws
// Refusal for a case without one, CBladeTemplateError as the
// template does.
Drawing OptimumTemplateForPaper(const CTavrinDoc& document, const QPageLayout& layout);

// Any export: the save dialog with the filter and "All Files", the replace
// question, then the bytes written atomically; a std::exception from bytes
// (a file error naming the file among them) is shown. True once written.
bool ExportToFile(QWidget* parent, CUserPrompts& prompts, std::string_view title, std::string_view filter,
                  const std::string& proposed, const std::function<std::string()>& bytes);

// The name an export proposes: the document's own (its path, or its title cut
// as Save As cuts it) with ending in place of ".tvr".
std::string ProposedExportName(const CTavrinDoc& document, const std::string& ending);
