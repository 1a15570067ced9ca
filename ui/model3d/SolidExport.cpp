#include "ui/model3d/SolidExport.h"

#include "document/TavrinDoc.h"
#include "export/OptimumExports.h"
#include "optimum/OptimumBlade.h"
#include "solidplan/BladeDescription.h"
#include "solidplan/SolidKernel.h"
#include "input/FieldText.h"
#include "ui/exports/ExportCommands.h"
#include "ui/model3d/SolidChoices.h"
#include "ui/model3d/SolidExportDlg.h"
#include "ui/shell/Shell.h"

#include <fmt/format.h>

#include <filesystem>

BladeDescription ChosenBlade(const CTavrinDoc& document, bool optimumBlade)
{
    if (!optimumBlade)
        return DesignedBlade(document);
    return BladeOfWorkshopStations(
        OptimumWorkshopBlade(document, DesignOptimumBlade(document.m_case)).stations,
        document.m_case.m_diameter * 1000.0 / 2.0);
}

bool ExportSolidModel(QWidget* parent, CUserPrompts& prompts, const CTavrinDoc& document,
                      const SolidExportChoice& choice)
{
    const bool stl = choice.format == SolidFileFormat::stl;
    return ExportToFile(parent, prompts, "Export 3-D Model",
                        stl ? "STL Files (*.stl)" : "STEP Files (*.step *.stp)",
                        ProposedExportName(document, stl ? ".stl" : ".step"), [&] {
                            const PropellerOrder order{
                                ChosenBlade(document, choice.optimumBlade),
                                document.m_case.m_numBlades, choice.options};
                            return PropellerFileBytes(
                                order, choice.format, choice.tolerance,
                                std::filesystem::temp_directory_path().string(),
                                "tavra-export.step");
                        });
}

void ExportSolidModelWithOptions(CShell& shell, CTavrinDoc& document)
{
    CSolidExportDlg dialog(document.m_case.m_diameter * 1000.0, SolidChoiceOf(document),
                           CSolidExportDlg::Purpose::exportFile, shell.DialogParent());
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen())
        return;
    const SolidExportChoice choice = *dialog.Chosen();
    SetSolidChoice(document, choice);
    ExportSolidModel(shell.DialogParent(), shell.Prompts(), document, choice);
}

std::string SolidChoiceSummary(const SolidExportChoice& choice, double propellerDiameter)
{
    // fmt rather than "literal" + std::string: GCC 12 at -O3 warns falsely on
    // that form (-Wrestrict).
    const auto number = [](double value) { return FormatDoubleField(value); };
    std::string summary = fmt::format("{}, {} sections", choice.optimumBlade ? "The optimum blade" : "The report's blade",
                                      SectionTitle(choice.options.section));
    if (std::holds_alternative<NacaFourDigit>(choice.options.section)) {
        const ThicknessTaper thickness = ThicknessOf(choice.options);
        summary += fmt::format(" {} % to {} % thick", number(thickness.root * 100.0), number(thickness.tip * 100.0));
    }
    const HubSize hub = HubSizeFor(choice.options, propellerDiameter);
    summary += fmt::format(", hub {} by {} mm, shaft hole {} mm, {}", number(hub.diameter), number(hub.thickness),
                           number(hub.shaft),
                           choice.options.rotation == BladeRotation::left ? "left-hand" : "right-hand");
    return summary;
}
