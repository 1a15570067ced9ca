#include "ui/model3d/SolidExport.h"

#include "document/TavrinDoc.h"
#include "export/DocumentOptimum.h"
#include "optimum/OptimumBlade.h"
#include "solidplan/BladeDescription.h"
#include "solidplan/OptimumBladeDescription.h"
#include "solidplan/SolidKernel.h"
#include "solidplan/SolidSize.h"
#include "text/Refusal.h"
#include "input/FieldText.h"
#include "ui/exports/ExportCommands.h"
#include "ui/model3d/SolidChoices.h"
#include "ui/model3d/SolidExportDlg.h"
#include "ui/shell/Shell.h"

#include <fmt/format.h>


BladeDescription ChosenBlade(const CTavrinDoc& document, bool optimumBlade)
{
    if (!optimumBlade)
        return DesignedBlade(document);
    return OptimumBladeDescription(document, DocumentOptimumBlade(document));
}

SolidOptions ChosenSolidOptions(const CTavrinDoc& document, const SolidExportChoice& choice)
{
    SolidOptions options = choice.options;
    const OptimumLimitsChoice& limits = OptimumLimitsOf(document);
    if (choice.optimumBlade && limits.limits) {
        options.minThickness = limits.limits->minThickness * 1000.0;
        options.taperFrom = limits.hubRadius * 1000.0;
    }
    return options;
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
                                document.m_case.m_numBlades,
                                ChosenSolidOptions(document, choice)};
                            const std::optional<double> meshTolerance =
                                stl ? std::optional<double>(choice.tolerance) : std::nullopt;
                            if (const std::optional<std::string> tooLarge = WhySolidTooLarge(order, meshTolerance))
                                throw Refusal(*tooLarge);  // before the kernel starts
                            return PropellerFileBytes(order, choice.format, choice.tolerance);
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
    // Without a thickness given the hub is at least as long as the blade
    // reaches along the axis, which only the solid's sections tell.
    const HubSize hub = HubSizeFor(choice.options, propellerDiameter);
    const std::string length = choice.options.hubThickness
                                   ? fmt::format("by {} mm", number(hub.thickness))
                                   : fmt::format("mm, at least {} mm long", number(hub.thickness));
    summary += fmt::format(", hub {} {}, shaft hole {} mm, {}", number(hub.diameter), length,
                           number(hub.shaft),
                           choice.options.rotation == BladeRotation::left ? "left-hand" : "right-hand");
    return summary;
}
