#include "export/PropellerImport.h"

#include "bladefiles/BladeFileError.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/TempDir.h"
#include "tests/support/ValidationDir.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> PolarFiles(const fs::path& dir)
{
    std::vector<std::string> files;
    for (const fs::path& file : SortedFilesIn(dir / "polars/naca4412_Ncrit=6"))
        files.push_back(file.string());
    return files;
}

}  // namespace

// The 10x7 SF as the import dialog brings it in: its charts run from rest past
// zero thrust at the engine speed asked for, and the summary names what came in.
TEST(PropellerImport, AnalysesAPropellerFromItsFiles)
{
    const std::optional<fs::path> dir = ValidationDir();
    if (!dir)
        GTEST_SKIP() << kNoValidationData;
    PropellerImport import;
    import.geometryFile = (*dir / "apc_10x7sf/apcsf_10x7_geom.txt").string();
    import.diameter = 0.254;
    import.blades = 2;
    import.polarFiles = PolarFiles(*dir);
    import.engineSpeed = 5000.0 / 60.0;
    const ImportedPerformance imported = AnalyseImport(import);

    EXPECT_EQ(imported.title, "apcsf_10x7_geom.txt");
    EXPECT_EQ(imported.propeller.numBlades, 2u);
    EXPECT_EQ(imported.charts.engineSpeed, import.engineSpeed);
    // The chord line's pitch, below the name's flat-bottom 7 in over 10 in.
    EXPECT_GT(PitchRatio(imported.propeller), 0.55);
    EXPECT_LT(PitchRatio(imported.propeller), 0.7);
    EXPECT_GT(imported.charts.advanceRatioSweep.front().performance.thrustCoefficient, 0.05);
    EXPECT_LT(imported.charts.advanceRatioSweep.back().performance.thrustCoefficient, 0.0);
    EXPECT_EQ(imported.summary.rfind("apcsf_10x7_geom.txt: 2 blades, 254.0 mm across, from a hub radius of ", 0),
              0u)
        << imported.summary;
    EXPECT_NE(imported.summary.find("10 polars from Re 30000 to 500000"), std::string::npos) << imported.summary;
    EXPECT_EQ(imported.sections, "");  // a UIUC table names none

    import.geometryFile = (*dir / "apc_10x7sf/10x7SF-PERF.PE0").string();
    EXPECT_EQ(AnalyseImport(import).sections.rfind("The geometry file names the blade's sections: E63 ", 0), 0u);
}

// What cannot be imported is refused with the reader's or the analysis's own
// sentence, naming the file where a file is at fault.
TEST(PropellerImport, RefusesWhatCannotBeImported)
{
    const TempDir dir;
    const std::string geometry = dir.File("blade.csv");
    WriteBytes(geometry, "radius_mm,chord_mm,blade_angle_deg\n20,15,30\n60,12,nonsense\n");
    PropellerImport import;
    import.geometryFile = geometry;
    import.diameter = 0.15;
    import.engineSpeed = 100.0;
    try {
        AnalyseImport(import);
        ADD_FAILURE() << "imported a malformed blade";
    } catch (const BladeFileError& error) {
        EXPECT_EQ(error.File(), geometry);
        EXPECT_EQ(error.Line(), 3u);
    }
    import.engineSpeed = 0.0;
    EXPECT_THROW_MSG(AnalyseImport(import), Refusal,
                     "The charts' engine speed must be a number above 0, not 0 rev/min.");
}
