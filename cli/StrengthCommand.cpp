#include "cli/StrengthCommand.h"

#include "analysis/OperatingPoint.h"
#include "document/TavrinDoc.h"
#include "export/BladeToJudge.h"
#include "export/NumberText.h"
#include "export/StrengthCsv.h"
#include "export/StrengthWarnings.h"
#include "input/FieldText.h"
#include "optimum/BuildableLimits.h"
#include "optimum/OptimumBlade.h"
#include "strength/StrengthJudgement.h"
#include "strength/StrengthText.h"
#include "text/Refusal.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kSecondsPerMinute = 60.0;

void Say(const std::string& line)
{
    std::fprintf(stderr, "tavra-cli strength: %s\n", line.c_str());
}

void Warn(const std::string& line)
{
    std::fprintf(stderr, "tavra-cli strength: warning: %s\n", line.c_str());
}

double ReadNumber(const char* option, const std::string& text, DoubleRange range)
{
    const FieldResult<double> read = ReadDoubleField(text, range);
    if (!read)
        throw CliError(kExitRefused, fmt::format("{} {}: {}", option, text, read.message));
    return *read.value;
}

// The operating point the user gave, if any: what is not given is the
// design point's.
struct GivenPoint {
    double airspeed = 0.0;     // m/s
    double engineSpeed = 0.0;  // rev/s
};
std::optional<GivenPoint> ReadPoint(const StrengthArguments& a, const AnalysedPropeller& propeller)
{
    if (a.rpm.empty() && a.engineSpeed.empty() && a.speed.empty())
        return std::nullopt;
    if (!a.rpm.empty() && !a.engineSpeed.empty())
        throw CliError(kExitRefused, "give the engine speed once: --rpm or --engine-speed.");
    GivenPoint point{propeller.designAirspeed, propeller.designEngineSpeed};
    if (!a.rpm.empty())
        point.engineSpeed = ReadNumber("--rpm", a.rpm, {1.0, 1e6}) / kSecondsPerMinute;
    if (!a.engineSpeed.empty())
        point.engineSpeed = ReadNumber("--engine-speed", a.engineSpeed, {0.01, 20000.0});
    if (!a.speed.empty())
        point.airspeed = ReadNumber("--speed", a.speed, {0.0, 1000.0});
    return point;
}

// The blade: the buildable optimum as its design judged it (from its hub
// radius, with the limits' sections), any other with the solid model's
// sections from the hub's rim.
BladeToJudge BladeOf(const CTavrinDoc& document, BladeChoice choice, const OptimumOptions& optimum)
{
    try {
        if (choice == BladeChoice::Design)
            return DesignedBladeToJudge(document);
        return OptimumBladeToJudge(OptimumOf(document, optimum), optimum.limits);
    } catch (const std::invalid_argument& refusal) {  // Refusal, and the analysis' older refusals
        throw CliError(kExitRefused, refusal.what());
    }
}

// The least safety factor the blade should keep: --safety-factor, the
// buildable optimum's margin, judges the report's blade too.
double ReadMargin(const std::string& text)
{
    if (text.empty())
        return kDefaultSafetyFactor;
    return ReadNumber("--safety-factor", text, {kMinLeastSafetyFactor, kMaxLeastSafetyFactor});
}

}  // namespace

ExitStatus StrengthCommand(const StrengthArguments& arguments)
{
    const BladeChoice choice = ReadBladeChoice(arguments.blade);
    const double margin = ReadMargin(arguments.buildable.safetyFactor);
    const Material material = ReadMaterial(arguments.material);
    // The material and the margin judge either blade; they shape only the
    // optimum, as every command's --blade optimum does.
    BuildableArguments shaping = arguments.buildable;
    if (choice == BladeChoice::Design)
        shaping.safetyFactor.clear();
    else
        shaping.material = arguments.material.material;
    RefuseLimitsWithoutOptimum(shaping, choice);
    OptimumOptions optimum = ReadOptimumOptions(shaping);
    if (optimum.limits && arguments.material.OwnGiven())
        optimum.limits->material = material;

    const auto document = OpenCase(arguments.casePath);
    WarnAboutCase("strength", *document);
    const BladeToJudge judged = BladeOf(*document, choice, optimum);
    const std::optional<GivenPoint> given = ReadPoint(arguments, judged.propeller);

    BladeStrength strength;
    JudgedPoint point = JudgedPoint::Given;
    try {
        if (given) {
            strength = StrengthAt(judged.blade,
                                  Analyze(judged.propeller, given->airspeed, given->engineSpeed),
                                  material);
        } else {
            const JudgedStrength both = JudgeStrength(judged.blade, judged.propeller, material);
            strength = both.Worse();
            point = both.WorsePoint();
        }
    } catch (const std::invalid_argument& refusal) {
        throw CliError(kExitRefused, refusal.what());
    }
    WriteStandardOutput(StrengthCsv(strength));
    Say(StrengthSummary(strength, point, material.name));
    if (const auto warning = StrengthWarning(strength, material.name, margin))
        Warn(*warning);
    if (const auto warning = SolidityWarning(judged.blade))
        Warn(*warning);
    return kExitSuccess;
}

void WarnAboutStrength(const char* command, const std::function<BladeToJudge()>& blade,
                       const Material& material, double margin)
{
    std::vector<std::string> warnings;
    try {
        warnings = StrengthWarningsOf(blade(), material, margin);
    } catch (const std::invalid_argument&) {  // Refusal, and the analysis' own: nothing to judge
        return;
    }
    for (const std::string& warning : warnings)
        std::fprintf(stderr, "tavra-cli %s: warning: %s\n", command, warning.c_str());
}

void WarnAboutOptimumStrength(const char* command, const OptimumBlade& blade,
                              const OptimumOptions& options)
{
    const std::optional<BuildableLimits>& limits = options.limits;
    const Material material =
        limits && limits->material ? *limits->material : MaterialNamed("PLA");
    WarnAboutStrength(
        command, [&] { return OptimumBladeToJudge(blade, limits); }, material,
        limits ? limits->leastSafetyFactor : kDefaultSafetyFactor);
}

ExitStatus MaterialsCommand()
{
    std::string csv = "material,density_kg_m3,tensile_strength_mpa,modulus_gpa\n";
    for (const Material& m : KnownMaterials()) {
        csv.append(m.name);
        for (double value : {m.density, m.tensileStrength / 1e6, m.modulus / 1e9}) {
            csv.push_back(',');
            AppendShortest(csv, value);
        }
        csv.push_back('\n');
    }
    WriteStandardOutput(csv);
    return kExitSuccess;
}

void AddStrengthCommands(CLI::App& app, std::function<ExitStatus()>& run)
{
    auto args = std::make_shared<StrengthArguments>();
    CLI::App* command = app.add_subcommand(
        "strength",
        "Writes the strength of the case's blade as CSV, one row per station from the hub's rim "
        "to the tip: the section's area, the centrifugal force it carries, the centrifugal and "
        "bending stress and their sum at the worst point of the section, the safety factor "
        "against the material's tensile strength, the bending moments, deflection and twist. "
        "The blade has the solid model's sections (NACA 4412, 12 % to 8 %). Without --rpm, "
        "--engine-speed or --speed it is judged at the design point and at rest at the design "
        "engine speed, and the worse is written. The standard error stream says where it is "
        "weakest and at which engine speed it breaks.");
    command->add_option("CASE", args->casePath, "case file (.tvr); without one, the default case")
        ->type_name("CASE.tvr");
    command->add_option("--blade", args->blade,
                        "the blade: design, the report's (the default), or optimum")
        ->type_name("design|optimum");
    AddMaterialOptions(*command, args->material);
    command->add_option("--rpm", args->rpm, "judge it at this engine speed, rev/min")
        ->type_name("RPM");
    command->add_option("--engine-speed", args->engineSpeed, "the same in revolutions per second")
        ->type_name("HZ");
    command
        ->add_option("--speed", args->speed,
                     "judge it at this airspeed, m/s (0: at rest); the design airspeed unless "
                     "given with --rpm or --engine-speed")
        ->type_name("M_S");
    AddBuildableOptions(*command, args->buildable, MaterialOption::commandsOwn);
    command->callback([args, &run] { run = [args] { return StrengthCommand(*args); }; });

    CLI::App* materials = app.add_subcommand(
        "materials", "Writes the materials a blade can be judged in as CSV: "
                     "material,density_kg_m3,tensile_strength_mpa,modulus_gpa (printed materials "
                     "in the layer plane; sources in docs/strength.md).");
    materials->callback([&run] { run = [] { return MaterialsCommand(); }; });
}
