#include "ui/model3d/SolidExport.h"

#include "document/TavrinDoc.h"
#include "export/OptimumExports.h"
#include "optimum/OptimumBlade.h"
#include "solid/BladeDescription.h"
#include "solid/PropellerSolid.h"
#include "ui/exports/ExportCommands.h"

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
                            const CPropellerSolid solid =
                                BuildPropellerSolid(ChosenBlade(document, choice.optimumBlade),
                                                    document.m_case.m_numBlades, choice.options);
                            return SolidFileBytes(solid, choice.format, choice.tolerance,
                                                  std::filesystem::temp_directory_path().string(),
                                                  "tavra-export.step");
                        });
}
