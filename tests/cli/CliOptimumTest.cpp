#include "tests/cli/CliFixture.h"

#include "export/BladeToJudge.h"

#include "analysis/OperatingPoint.h"
#include "analysis/PerformanceSweep.h"
#include "drawing/BladeTemplate.h"
#include "drawing/SvgWriter.h"
#include "export/OptimumExports.h"
#include "export/PerformanceCsv.h"
#include "optimum/OptimumBlade.h"
#include "optimum/PitchTrim.h"
#include "optimum/ThinSections.h"
#include "bladefiles/Polar.h"
#include "tests/support/ValidationDir.h"

#include <charconv>
#include <filesystem>

#include <fstream>
#include <sstream>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WithoutTimeStamps(std::string svg)
{
    for (std::size_t at = svg.find("<text class=\"time-stamp\""); at != std::string::npos;
         at = svg.find("<text class=\"time-stamp\"", at + 1))
        svg.erase(at, svg.find("</text>", at) + 7 - at);
    return svg;
}

// The warning a command gives for the unconstrained optimum blade, too thin
// to print with a 0.4 mm nozzle.
std::string ThinWarning(const char* command, const OptimumBlade& blade)
{
    const auto thin = ThinSectionsWarning(blade, PrintingLimits(kDefaultNozzleDiameter));
    return thin ? "tavra-cli " + std::string(command) + ": warning: " + *thin + "\n" : "";
}

void ThreeBlades(CTavrinDoc& document)
{
    document.m_case.m_numBlades = 3;
    document.m_case.m_dragArea = 0.005;
}

}  // namespace

// The optimum blade of the case, to the standard output or a file, in the
// header's order and the shortest round-trip numbers.
TEST_F(CliTest, OptimumWritesTheCasesOptimumBlade)
{
    const std::string path = WriteCase("three.tvr", ThreeBlades);
    const CliOutcome outcome = Run({"optimum", path});
    EXPECT_EQ(outcome.exitStatus, 0);
    const auto document = Opened(path);
    const OptimumBlade blade = DesignOptimumBlade(document->m_case);
    EXPECT_EQ(outcome.err,
              "tavra-cli optimum: warning: The optimum blade is thinner than 0.8 mm between 10 "
              "and 80 mm from the axis, 0.14 mm at its thinnest (at 80 mm): too thin to make; the "
              "buildable optimum widens it to that thickness.\n" +
                  StrengthWarningLines("optimum", BladeToJudgeOf(blade.propeller)));
    EXPECT_THAT(outcome.err, HasSubstr("tavra-cli optimum: warning: In PLA this blade breaks near"));
    EXPECT_EQ(outcome.out, OptimumCsv(blade));

    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), blade.stations.size() + 1);
    EXPECT_EQ(lines[0], "radius_mm,chord_mm,blade_angle_deg,pitch_mm,lift_coefficient,reynolds,mach");
    EXPECT_THAT(lines[1], StartsWith("10,"));
    EXPECT_THAT(lines.back(), StartsWith("85,0,"));  // no chord at the tip

    const std::string out = dir.File("optimum.csv");
    const CliOutcome toFile = Run({"optimum", "-o", out});
    EXPECT_EQ(toFile.exitStatus, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadText(out), OptimumCsv(DesignOptimumBlade(CTavrinDoc().m_case)));
}

TEST_F(CliTest, OptimumRefusesACaseWithoutOne)
{
    const std::string heavy = WriteCase("heavy.tvr", [](CTavrinDoc& d) {
        d.m_case.m_dragArea = 0.2;  // 2000 cm^2
        d.m_case.m_diameter = 0.05;
        d.m_case.m_stationSpacing = 0.001;
    });
    const CliOutcome refused = Run({"optimum", heavy});
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_THAT(refused.err, HasSubstr("tavra-cli optimum: The aircraft's drag of"));
    EXPECT_THAT(refused.err, HasSubstr("is more thrust than 2 blades of 50 mm diameter"));

    const CliOutcome missing = Run({"optimum", "--polar", "naca.txt"});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_THAT(missing.err, HasSubstr("naca.txt"));
}

// With polars each station works at its best lift-to-drag point; analysed
// with the same polars the blade gives the drag.
TEST_F(CliTest, OptimumTakesPolars)
{
    const auto root = ValidationDir();
    if (!root)
        GTEST_SKIP() << kNoValidationData;
    std::vector<std::string> arguments = {"optimum"};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(*root / "polars" / "clark_y_Ncrit=7")) {
        arguments.push_back("--polar");
        arguments.push_back(entry.path().string());
        files.push_back(entry.path());
    }
    const CliOutcome outcome = Run(arguments);
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
    const std::vector<Polar> polars = ReadPolars(files);
    OptimumOptions options;
    options.polars = polars;
    const OptimumBlade blade = DesignOptimumBlade(CTavrinDoc().m_case, options);
    EXPECT_EQ(outcome.out, OptimumCsv(blade));
    EXPECT_NE(outcome.out, Run({"optimum"}).out);

    arguments[0] = "analyze";
    arguments.insert(arguments.begin() + 1, {"--blade", "optimum", "--speed", "50"});
    const CliOutcome analysed = Run(arguments);
    EXPECT_EQ(analysed.exitStatus, 0) << analysed.err;
    const std::vector<std::string> lines = SplitLines(analysed.out);
    ASSERT_EQ(lines.size(), 2u);
    // airspeed, engine speed, advance ratio, thrust, drag, ...
    const std::vector<std::string> row = [&] {
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t at; (at = lines[1].find(',', from)) != std::string::npos; from = at + 1)
            fields.push_back(lines[1].substr(from, at - from));
        return fields;
    }();
    const auto number = [](const std::string& text) {
        double value = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    const double thrust = number(row.at(3));
    const double drag = number(row.at(4));
    EXPECT_NEAR(thrust, drag, 0.005 * drag);
}

// --blade optimum analyses the optimum blade, which meets the drag at the
// design point; --blade design is the default.
TEST_F(CliTest, AnalyzeTakesEitherBlade)
{
    const CliOutcome optimum = Run({"analyze", "--blade", "optimum", "--speed", "50"});
    EXPECT_EQ(optimum.exitStatus, 0);
    EXPECT_EQ(optimum.err, "");  // the blade is analysed, not written
    const OptimumBlade blade = DesignOptimumBlade(CTavrinDoc().m_case);
    EXPECT_EQ(optimum.out,
              PerformanceCsv(SweepAirspeeds(blade.propeller, std::vector<double>{50.0}, 400.0)));
    const PerformancePoint point = Analyze(blade.propeller, 50.0, 400.0);
    EXPECT_NEAR(point.thrust, 4.061, 0.005 * 4.061);

    EXPECT_EQ(Run({"analyze", "--blade", "design"}).out, Run({"analyze"}).out);

    const CliOutcome bad = Run({"analyze", "--blade", "report"});
    EXPECT_EQ(bad.exitStatus, 2);
    EXPECT_THAT(bad.err, HasSubstr("--blade report: the blade is design or optimum."));
}

// The optimum blade's template is the drawing of its stations; the designed
// blade's stays what it was.
TEST_F(CliTest, TemplateTakesEitherBlade)
{
    const std::string path = WriteCase("three.tvr", ThreeBlades);
    const std::string out = dir.File("optimum.svg");
    const CliOutcome outcome = Run({"template", path, "--blade", "optimum", "-o", out});
    EXPECT_EQ(outcome.exitStatus, 0);
    const auto document = Opened(path);
    const OptimumBlade optimum = DesignOptimumBlade(document->m_case);
    EXPECT_EQ(outcome.err, ThinWarning("template", optimum) +
                               StrengthWarningLines("template", BladeToJudgeOf(optimum.propeller)));
    EXPECT_NE(outcome.err, "");
    const WorkshopBlade blade =
        OptimumWorkshopBlade(*document, DesignOptimumBlade(document->m_case));
    EXPECT_EQ(WithoutTimeStamps(ReadText(out)),
              WithoutTimeStamps(DrawingToSvg(BuildBladeTemplate(blade))));
    EXPECT_NE(WithoutTimeStamps(ReadText(out)),
              WithoutTimeStamps(DrawingToSvg(BuildBladeTemplate(*document))));

    const std::string design = dir.File("design.svg");
    EXPECT_EQ(Run({"template", path, "--blade", "design", "-o", design}).exitStatus, 0);
    EXPECT_EQ(WithoutTimeStamps(ReadText(design)),
              WithoutTimeStamps(DrawingToSvg(BuildBladeTemplate(*document))));
}

TEST_F(CliTest, TrimWritesTheChangeAndSaysWhatToDo)
{
    const CliOutcome outcome = Run({"trim"});
    EXPECT_EQ(outcome.exitStatus, 0);
    const CTavrinDoc document;
    const PitchTrim trim = TrimPitch(AnalysedDesign(document.m_case, document.m_stations,
                                                    document.ValidStationCount()));
    EXPECT_EQ(outcome.out, PitchTrimCsv(trim));
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "blade_angle_change_deg,thrust_n,power_w,efficiency");
    EXPECT_THAT(lines[1], StartsWith("-4.9"));
    EXPECT_EQ(outcome.err, PitchTrimSentence(trim) + "\n");
    EXPECT_THAT(outcome.err, StartsWith("Set every station 4.9 deg flatter to meet the drag at "
                                        "50 m/s and 400 rev/s: it then gives 4.06 N for "));
}

namespace {

OptimumOptions Buildable(double thicknessMm, double chordMm, double hubRadiusMm)
{
    OptimumOptions options;
    BuildableLimits limits = PrintingLimits(kDefaultNozzleDiameter);
    limits.minThickness = thicknessMm / 1000.0;
    limits.minChord = chordMm / 1000.0;
    options.limits = limits;
    options.hubRadius = hubRadiusMm / 1000.0;
    return options;
}

}  // namespace

// The limits read once give one blade: the optimum's CSV, the analysis and
// the template are all of the blade the design makes with them, and the
// limits not given are a 0.4 mm nozzle's.
TEST_F(CliTest, TheSameLimitsGiveTheSameBuildableBladeInEveryCommand)
{
    const std::string path = WriteCase("three.tvr", ThreeBlades);
    const auto document = Opened(path);
    const std::vector<std::string> limits = {"--min-thickness", "1.5", "--min-chord", "9",
                                             "--hub-radius", "12", "--material", "petg",
                                             "--safety-factor", "2.5"};
    OptimumOptions options = Buildable(1.5, 9.0, 12.0);
    options.limits->material = MaterialNamed("PETG");
    options.limits->leastSafetyFactor = 2.5;
    const OptimumBlade blade = DesignOptimumBlade(document->m_case, options);
    EXPECT_NE(OptimumCsv(blade), OptimumCsv(DesignOptimumBlade(document->m_case)));

    std::vector<std::string> optimum = {"optimum", path};
    optimum.insert(optimum.end(), limits.begin(), limits.end());
    const CliOutcome csv = Run(optimum);
    EXPECT_EQ(csv.exitStatus, 0) << csv.err;
    EXPECT_EQ(csv.out, OptimumCsv(blade));

    std::vector<std::string> analyze = {"analyze", path, "--blade", "optimum", "--speed", "50"};
    analyze.insert(analyze.end(), limits.begin(), limits.end());
    const CliOutcome analysed = Run(analyze);
    EXPECT_EQ(analysed.exitStatus, 0) << analysed.err;
    EXPECT_EQ(analysed.out,
              PerformanceCsv(SweepAirspeeds(blade.propeller, std::vector<double>{50.0},
                                            document->m_case.m_engineSpeed)));

    const std::string out = dir.File("buildable.svg");
    std::vector<std::string> drawn = {"template", path, "--blade", "optimum", "-o", out};
    drawn.insert(drawn.end(), limits.begin(), limits.end());
    EXPECT_EQ(Run(drawn).exitStatus, 0);
    EXPECT_EQ(WithoutTimeStamps(ReadText(out)),
              WithoutTimeStamps(DrawingToSvg(BuildBladeTemplate(OptimumWorkshopBlade(*document, blade)))));

    // Only the hub given: the other limits are printing's with a 0.4 mm nozzle in PLA;
    // the way of making gives the defaults of the others.
    EXPECT_EQ(Run({"optimum", path, "--hub-radius", "12"}).out,
              OptimumCsv(DesignOptimumBlade(document->m_case, Buildable(0.8, 0.0, 12.0))));
    OptimumOptions carved;
    carved.limits = CarvingLimits();
    EXPECT_EQ(Run({"optimum", path, "--making", "carve"}).out,
              OptimumCsv(DesignOptimumBlade(document->m_case, carved)));
    OptimumOptions coarse;
    coarse.limits = PrintingLimits(0.0006);
    EXPECT_EQ(Run({"optimum", path, "--nozzle", "0.6"}).out,
              OptimumCsv(DesignOptimumBlade(document->m_case, coarse)));
}

TEST_F(CliTest, LimitsThatCannotBeReadOrDoNotShapeTheBladeAreRefused)
{
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } rows[] = {
        {{"optimum", "--min-thickness", "thin"}, "tavra-cli optimum: --min-thickness thin: Please enter a number."},
        {{"optimum", "--min-chord", "300"}, "--min-chord 300: Please enter a number between 0 and 200."},
        {{"optimum", "--min-thickness="}, "--min-thickness: Please enter a number."},
        {{"optimum", "--hub-radius", "85"}, "A hub radius of 85 mm does not lie inside a blade of 170 mm diameter."},
        {{"template", "--min-chord", "3"},
         "--min-thickness, --min-chord, --hub-radius, --material, --safety-factor, --making and "
         "--nozzle shape the optimum blade; give them with --blade optimum."},
        {{"optimum", "--making", "mould"}, "--making mould: the way of making is print or carve."},
        {{"optimum", "--making", "carve", "--nozzle", "0.4"},
         "--nozzle is printing's; it cannot be given with --making carve."},
        {{"optimum", "--nozzle", "0.05"}, "--nozzle 0.05: Please enter a number between 0.1 and 2."},
        {{"optimum", "--safety-factor", "0.5"}, "--safety-factor 0.5: Please enter a number between 1 and 20."},
        {{"optimum", "--material", "cheese"}, "--material cheese: "},
        {{"optimum", "--safety-factor", "10"}, "tavra-cli optimum: In PLA no blade of 170 mm diameter keeps"},
        {{"analyze", "--blade", "design", "--hub-radius", "8"}, "give them with --blade optimum."},
        {{"solid", "-o", "p.stl", "--min-thickness", "1"}, "give them with --blade optimum."},
    };
    for (const auto& row : rows) {
        const CliOutcome refused = Run(row.arguments);
        EXPECT_EQ(refused.exitStatus, 2) << row.says;
        EXPECT_EQ(refused.out, "");
        EXPECT_THAT(refused.err, HasSubstr(row.says));
    }
}
