#include "tests/cli/CliFixture.h"

#include "analysis/OperatingPoint.h"
#include "export/BladeToJudge.h"
#include "export/StrengthCsv.h"
#include "optimum/OptimumBlade.h"
#include "strength/StrengthJudgement.h"
#include "strength/StrengthText.h"

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

std::string StrengthLines(const BladeStrength& strength, JudgedPoint point, const Material& material,
                          const BladeToJudge& blade)
{
    std::string err = "tavra-cli strength: " + StrengthSummary(strength, point, material.name) + "\n";
    if (const auto warning = StrengthWarning(strength, material.name, kDefaultSafetyFactor))
        err += "tavra-cli strength: warning: " + *warning + "\n";
    if (const auto warning = SolidityWarning(blade.blade))
        err += "tavra-cli strength: warning: " + *warning + "\n";
    return err;
}

}  // namespace

// Without a point the worse of the design point and rest is written, with the
// header the issue names first, and the sentences say which and why.
TEST_F(CliTest, StrengthJudgesTheWorseOfDesignPointAndRest)
{
    const CliOutcome outcome = Run({"strength"});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    CTavrinDoc document;
    const BladeToJudge blade = DesignedBladeToJudge(document);
    const Material& pla = MaterialNamed("PLA");
    const JudgedStrength judged = JudgeStrength(blade.blade, blade.propeller, pla);
    EXPECT_EQ(outcome.out, StrengthCsv(judged.Worse()));
    EXPECT_THAT(outcome.out,
                StartsWith("radius_mm,chord_mm,thickness_mm,area_mm2,centrifugal_force_n,"
                           "centrifugal_stress_mpa,bending_stress_mpa,stress_mpa,safety_factor"));
    EXPECT_EQ(SplitLines(outcome.out).size(), blade.blade.stations.size() + 1);
    EXPECT_EQ(outcome.err, StrengthLines(judged.Worse(), judged.WorsePoint(), pla, blade));
    EXPECT_THAT(outcome.err, HasSubstr("In PLA this blade is judged at rest at 24,000 rev/min"));
}

// A point given is judged there: the optimum blade of the default case in a
// material of the user's own (carbon/epoxy's values) at 30,000 rev/min at
// rest; the same engine speed in hertz gives the same.
TEST_F(CliTest, StrengthJudgesTheGivenPointInTheGivenMaterial)
{
    const std::vector<std::string> own{"--density", "1600", "--strength", "572", "--modulus", "103"};
    std::vector<std::string> arguments{"strength", "--blade", "optimum", "--rpm", "30000", "--speed", "0"};
    arguments.insert(arguments.end(), own.begin(), own.end());
    const CliOutcome outcome = Run(arguments);
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    CTavrinDoc document;
    const BladeToJudge blade = BladeToJudgeOf(DesignOptimumBlade(document.m_case).propeller);
    const Material carbon = UserMaterial(1600.0, 572.0, 103.0);
    const BladeStrength strength =
        StrengthAt(blade.blade, Analyze(blade.propeller, 0.0, 500.0), carbon);
    EXPECT_EQ(outcome.out, StrengthCsv(strength));
    EXPECT_EQ(outcome.err, StrengthLines(strength, JudgedPoint::Given, carbon, blade));
    EXPECT_THAT(outcome.err, HasSubstr("In a material of 1600 kg/m^3, 572 MPa and 103 GPa this "
                                       "blade is judged at 30,000 rev/min and 0 m/s"));

    std::vector<std::string> inHertz{"strength", "--blade", "optimum", "--engine-speed", "500", "--speed", "0"};
    inHertz.insert(inHertz.end(), own.begin(), own.end());
    EXPECT_EQ(Run(inHertz).out, outcome.out);
}

// A material named with the optimum blade designs the buildable optimum in
// it, which keeps the margin at the worse of its two points: strength says
// so, and warns of nothing but overlapping blades.
TEST_F(CliTest, StrengthOfTheBuildableOptimumKeepsItsMargin)
{
    const CliOutcome outcome = Run({"strength", "--blade", "optimum", "--material", "PETG"});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_THAT(outcome.err, HasSubstr("In PETG this blade is judged"));
    EXPECT_THAT(outcome.err, Not(HasSubstr("breaks near 2")));
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_GT(lines.size(), 2u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // safety_factor is the ninth column.
        std::size_t at = 0;
        for (int comma = 0; comma < 8; ++comma)
            at = lines[i].find(',', at) + 1;
        const double factor = std::stod(lines[i].substr(at, lines[i].find(',', at) - at));
        EXPECT_GE(factor, 2.0 - 1e-9) << lines[i];
    }
    EXPECT_THAT(outcome.err, Not(HasSubstr("least safety factor is 1")));
}

TEST_F(CliTest, MaterialsListsTheTableAsCsv)
{
    const CliOutcome outcome = Run({"materials"});
    ASSERT_EQ(outcome.exitStatus, 0);
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), KnownMaterials().size() + 1);
    EXPECT_EQ(lines[0], "material,density_kg_m3,tensile_strength_mpa,modulus_gpa");
    EXPECT_EQ(lines[1], "PLA,1240,50,3");
    EXPECT_EQ(lines.back(), "carbon-epoxy,1600,572,103");
}

TEST_F(CliTest, StrengthRefusesWhatItCannotJudge)
{
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"strength", "--material", "steel"},
         "tavra-cli strength: --material steel: Tavra knows no material \"steel\"; it knows PLA, "
         "PETG, ABS, ASA, PA12, PA12-CF, PC, SLA-resin, beech, birch, spruce, glass-epoxy, "
         "carbon-epoxy.\n"},
        {{"strength", "--density", "1200", "--strength", "40"},
         "tavra-cli strength: a material of your own needs all three of --density, --strength and "
         "--modulus.\n"},
        {{"strength", "--material", "PLA", "--modulus", "3"},
         "tavra-cli strength: give --material or your own --density, --strength and --modulus, "
         "not both.\n"},
        {{"strength", "--rpm", "20000", "--engine-speed", "300"},
         "tavra-cli strength: give the engine speed once: --rpm or --engine-speed.\n"},
        {{"strength", "--min-thickness", "0.8"},
         "tavra-cli strength: --min-thickness, --min-chord, --hub-radius, --material, "
         "--safety-factor, --making and --nozzle shape the optimum blade; give them with "
         "--blade optimum.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const CliOutcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.message);
    }
    const CliOutcome badNumber = Run({"strength", "--rpm", "fast"});
    EXPECT_EQ(badNumber.exitStatus, 2);
    EXPECT_THAT(badNumber.err, StartsWith("tavra-cli strength: --rpm fast: "));
}
