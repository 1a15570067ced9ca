#include "export/PropellerImport.h"

#include "analysis/ImportedPropeller.h"
#include "bladefiles/BladeGeometry.h"
#include "bladefiles/Polar.h"
#include "export/NamedSectionsNote.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

ImportedPerformance AnalyseImport(const PropellerImport& import)
{
    if (!(import.engineSpeed > 0.0) || !std::isfinite(import.engineSpeed))
        throw Refusal(
            fmt::format("The charts' engine speed must be a number above 0, not {} rev/min.",
                        import.engineSpeed * 60.0));
    const BladeGeometry geometry = ReadBladeGeometry(import.geometryFile, import.diameter);
    const std::vector<Polar> polars =
        ReadPolars(std::vector<std::filesystem::path>(import.polarFiles.begin(), import.polarFiles.end()));

    ImportedPerformance result;
    result.propeller = ImportedPropeller(geometry, import.blades, import.hubRadius, polars);
    result.charts = MakeMakerCharts(result.propeller, import.engineSpeed, AdvanceRatioChartEnd(result.propeller));
    result.title = std::filesystem::path(import.geometryFile).filename().string();
    result.summary = fmt::format(
        "{}: {} blade{}, {:.1f} mm across, from a hub radius of {:.1f} mm, pitch ratio {:.3f}; "
        "{} polar{} from Re {:.0f} to {:.0f}; sea-level air at 15 degrees C, dry.",
        result.title, import.blades, import.blades == 1 ? "" : "s", import.diameter * 1000.0,
        result.propeller.hubRadius * 1000.0, PitchRatio(result.propeller), polars.size(),
        polars.size() == 1 ? "" : "s", polars.front().reynolds, polars.back().reynolds);
    result.warnings = JoinedWarningTexts(ChartWarnings(result.charts));
    result.sections = NamedSectionsNote(geometry);
    return result;
}
