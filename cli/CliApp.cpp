#include "cli/CliApp.h"

#include "cli/AnalyzeCommand.h"
#include "cli/BuildableOptions.h"
#include "cli/CliCommands.h"
#include "cli/DesignSweep.h"
#include "cli/NumberGiven.h"
#include "cli/OutputFileName.h"
#include "cli/DriveCommand.h"
#include "cli/PolarCommand.h"
#include "cli/SolidCommand.h"
#include "cli/StrengthCommand.h"
#include "cli/TemplateOptions.h"
#include "input/InputFields.h"
#include "sections/SectionEntry.h"
#include "text/Refusal.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#ifndef TAVRA_VERSION
#define TAVRA_VERSION "unknown"
#endif

namespace {

// How `new` names each input on the command line, in the order of its help.
struct InputOption {
    InputField field;
    const char* placeholder;
    const char* help;
};

constexpr std::array<InputOption, kInputFieldCount> kInputOptions{{
    {InputField::Temperature, "DEG_C", "air temperature"},
    {InputField::PressureAltitude, "KM", "pressure altitude"},
    {InputField::RelativeHumidity, "PERCENT", "relative humidity"},
    {InputField::Airspeed, "M_S", "airspeed"},
    {InputField::EngineSpeed, "HZ", "engine speed"},
    {InputField::DragArea, "CM2", "aircraft drag area"},
    {InputField::NumBlades, "N", "number of blades"},
    {InputField::EffectiveAoa, "DEG", "angle of attack above zero lift"},
    {InputField::ZeroLiftAoa, "DEG", "zero-lift angle of attack"},
    {InputField::Diameter, "MM", "propeller diameter"},
    {InputField::StationSpacing, "MM", "radial spacing of the blade stations"},
}};

// "air temperature, deg C, -45 to 40": the unit and range the input rules keep.
std::string InputHelp(const InputOption& option)
{
    const InputFieldInfo& info = FieldInfo(option.field);
    std::string help = option.help;
    if (!info.unit.empty())
        help += ", " + std::string(info.unit);
    return help + ", " + FormatDoubleField(info.minimum) + " to " + FormatDoubleField(info.maximum);
}

constexpr const char* kCaseHelp = "case file (.tvr); without one, the default case";
constexpr const char* kBladeHelp =
    "the blade: design, the report's (the default), or optimum, the minimum-induced-loss blade "
    "that gives the drag at the design point";

// A file name given on the command line must name something: an empty one
// is refused as a usage error, never read as "none given".
const CLI::Validator kFileName(
    [](const std::string& text) {
        return text.empty() ? std::string("the file name is empty") : std::string();
    },
    "");

// Writes each line of a message to the standard error stream after the prefix.
void ReportError(const std::string& prefix, const std::string& message)
{
    std::size_t start = 0;
    while (start <= message.size()) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        std::fprintf(stderr, "%s%.*s\n", prefix.c_str(), static_cast<int>(end - start),
                     message.data() + start);
        start = end + 1;
    }
}

// What a command runs once the command line is parsed.
using Runner = std::function<ExitStatus()>;

// Each command's options live in a record its callback keeps.
void AddReport(CLI::App& app, Runner& run)
{
    struct Arguments {
        std::string casePath, outputPath;
    };
    auto args = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand(
        "report", "Writes the text report of a case, as the text report file holds it.");
    command->add_option("CASE", args->casePath, kCaseHelp)->type_name("CASE.tvr")->check(kFileName);
    command
        ->add_option("-o,--output", args->outputPath,
                     "write to FILE instead of the standard output")
        ->type_name("FILE")
        ->check(OutputFileName());
    command->callback(
        [args, &run] { run = [args] { return ReportCommand(args->casePath, args->outputPath); }; });
}

void AddJson(CLI::App& app, Runner& run)
{
    auto casePath = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(
        "json", "Writes a case as JSON: inputs, derived characteristics, atmosphere, stations.");
    command->add_option("CASE", *casePath, kCaseHelp)->type_name("CASE.tvr")->check(kFileName);
    command->callback([casePath, &run] { run = [casePath] { return JsonCommand(*casePath); }; });
}

void AddCsv(CLI::App& app, Runner& run)
{
    auto casePath = std::make_shared<std::string>();
    CLI::App* command =
        app.add_subcommand("csv", "Writes the blade station table of a case as CSV.");
    command->add_option("CASE", *casePath, kCaseHelp)->type_name("CASE.tvr")->check(kFileName);
    command->callback([casePath, &run] { run = [casePath] { return CsvCommand(*casePath); }; });
}

void AddTemplate(CLI::App& app, Runner& run)
{
    struct Arguments {
        std::string casePath, outputPath, page = "210x297", margin = "10", blade = "design";
        BuildableArguments buildable;
    };
    auto args = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand(
        "template", "Writes the full-size (1:1) blade template of a case as SVG: planform, "
                    "carving-block views and station table on as many pages as it needs, "
                    "each with a 100 mm scale bar.");
    command->add_option("CASE", args->casePath, kCaseHelp)->type_name("CASE.tvr")->check(kFileName);
    command
        ->add_option("-o,--output", args->outputPath,
                     "write to FILE instead of the standard output")
        ->type_name("FILE.svg")
        ->check(OutputFileName());
    command->add_option("--page", args->page, "paper size in mm, width x height")
        ->type_name("WIDTHxHEIGHT")
        ->capture_default_str();
    command->add_option("--margin", args->margin, "margin kept clear on every side, in mm")
        ->type_name("MM")
        ->capture_default_str();
    command->add_option("--blade", args->blade, kBladeHelp)->type_name("design|optimum");
    AddBuildableOptions(*command, args->buildable);
    command->callback([args, &run] {
        run = [args] {
            const TemplatePageResult page = ReadTemplatePage(args->page, args->margin);
            if (!page.page)
                throw CliError(kExitRefused, page.message);
            const BladeChoice blade = ReadBladeChoice(args->blade);
            RefuseLimitsWithoutOptimum(args->buildable, blade);
            return TemplateCommand(args->casePath, args->outputPath, *page.page, blade,
                                   ReadOptimumOptions(args->buildable));
        };
    });
}

void AddNew(CLI::App& app, Runner& run)
{
    struct Arguments {
        std::string outPath, fromPath, name;
        CLI::Option* nameOption = nullptr;
        std::array<std::string, kInputFieldCount> texts;
        std::array<CLI::Option*, kInputFieldCount> options{};
    };
    auto args = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand(
        "new", "Writes a case file from the default case (or --from a case file) with the "
               "inputs given, in the units of the input dialogs. Inputs not given keep their "
               "exact values.");
    command->add_option("OUT", args->outPath, "the case file to write; an existing one is replaced")
        ->required()
        ->type_name("OUT.tvr")
        ->check(kFileName);
    command->add_option("--from", args->fromPath, "start from this case file")
        ->type_name("CASE.tvr")
        ->check(kFileName);
    args->nameOption = command->add_option("--name", args->name, "case name")->type_name("TEXT");
    for (std::size_t i = 0; i < kInputOptions.size(); ++i) {
        const InputFieldInfo& info = FieldInfo(kInputOptions[i].field);
        args->options[i] = command
                               ->add_option("--" + std::string(info.option), args->texts[i],
                                            InputHelp(kInputOptions[i]))
                               ->type_name(kInputOptions[i].placeholder);
    }
    command->callback([args, &run] {
        run = [args] {
            CaseEntries entries;
            if (args->nameOption->count() > 0)
                entries.name = args->name;
            for (std::size_t i = 0; i < kInputOptions.size(); ++i) {
                if (args->options[i]->count() > 0)
                    entries.entries.emplace_back(&FieldInfo(kInputOptions[i].field),
                                                 args->texts[i]);
            }
            return NewCommand(args->outPath, args->fromPath, entries);
        };
    });
}

void AddSweep(CLI::App& app, Runner& run)
{
    struct Arguments {
        std::string input, from, to, step, casePath;
    };
    auto args = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand(
        "sweep", "Varies one input from FROM to TO in steps of STEP and writes, as CSV, the "
                 "overall figures of each case. Values the input rules refuse, and cases "
                 "that cannot be computed, are named on the standard error and skipped "
                 "(exit status 2). Columns: the input, advance_ratio, thrust_loading, "
                 "ideal_efficiency, effective_diameter_mm, thrust_power_w, tip_mach (of the "
                 "outermost station), stations.");
    std::string inputNames;
    for (const InputFieldInfo& info : InputFields())
        inputNames += (inputNames.empty() ? "" : ", ") + std::string(info.option);
    command->add_option("INPUT", args->input, "the input, as new names it: " + inputNames)
        ->required()
        ->type_name("NAME");
    command->add_option("FROM", args->from, "first value, in the input's unit as new takes it")
        ->required()
        ->type_name("NUMBER");
    command->add_option("TO", args->to, "last value")->required()->type_name("NUMBER");
    command->add_option("STEP", args->step, "step, more than 0")->required()->type_name("NUMBER");
    command->add_option("CASE", args->casePath, kCaseHelp)->type_name("CASE.tvr")->check(kFileName);
    command->callback([args, &run] {
        run = [args] {
            return SweepCommand(args->input, args->from, args->to, args->step, args->casePath);
        };
    });
}

// The blade's sections by name, in place of --polar files.
void AddSectionOptions(CLI::App& command, std::string& section, std::string& sectionsPath,
                       bool& fromGeometry)
{
    command.add_option("--section", section, "the whole blade's section, its polars shipped, "
                                             "cached or computed with XFOIL: " + SectionEntryHelp())
        ->type_name("NAME|FILE");
    command.add_option("--sections", sectionsPath,
                       "the sections along the span: CSV with the header radius_mm,section"
                       "[,thickness_ratio], one row a section, the blade blending from one into "
                       "the next between their radii")
        ->type_name("FILE")
        ->check(kFileName);
    command.add_flag("--sections-from-geometry", fromGeometry,
                     "the sections the --geometry file names (a maker's AIRFOIL SECTIONS), at "
                     "its thickness ratios");
}

void AddAnalyze(CLI::App& app, Runner& run)
{
    auto args = std::make_shared<AnalyzeArguments>();
    CLI::App* command = app.add_subcommand(
        "analyze",
        "Analyses how the designed blade, or a blade from a geometry file, performs off its "
        "design point and writes, as CSV, "
        "airspeed_m_s, engine_speed_hz, advance_ratio, thrust_n, aircraft_drag_n, "
        "thrust_to_drag, torque_nm, power_w, efficiency, thrust_coefficient, "
        "power_coefficient, converged (1 when every station was solved) and warnings. Without "
        "--speed or --engine-speed: airspeed from 0 to 1.5 times the design airspeed at the "
        "design engine speed, then engine speed from half to 1.5 times the design at the "
        "design airspeed; with one, its values at the other's design value; with both, "
        "every airspeed at every engine speed. A blade from --geometry (a UIUC table, a "
        ".PE0 file or a blade CSV) needs --diameter, --blades, its engine speeds and at "
        "least one --polar; it is analysed at rest unless airspeeds are given.");
    command->add_option("CASE", args->casePath, kCaseHelp)->type_name("CASE.tvr")->check(kFileName);
    command->add_option("--geometry", args->geometryPath,
                        "blade geometry file analysed instead of the case's blade")
        ->type_name("FILE")
        ->check(kFileName);
    command->add_option("--diameter", args->diameter, "diameter of the blade from --geometry, mm")
        ->type_name("MM")
        ->check(NumberGiven());
    command->add_option("--blades", args->blades, "number of blades of --geometry")
        ->type_name("N")
        ->check(NumberGiven());
    command->add_option("--hub", args->hub,
                        "radius where the blade from --geometry starts, mm; its first station "
                        "unless given")
        ->type_name("MM")
        ->check(NumberGiven());
    command->add_option("--polar", args->polarPaths,
                        "section polar (XFOIL or XFLR5 text), once for each Reynolds number; "
                        "replaces the design's section")
        ->type_name("FILE")
        ->allow_extra_args(false)  // one file each, so a case file after it stays the case
        ->check(kFileName);
    AddSectionOptions(*command, args->section, args->sectionsPath, args->sectionsFromGeometry);
    command->add_option("--speed", args->speeds, "airspeeds, m/s, 0 to 300")
        ->type_name("FROM:TO:STEP")
        ->check(NumberGiven());
    command->add_option("--advance-ratio", args->advanceRatios,
                        "airspeeds as advance ratios J = V/(n D), instead of --speed")
        ->type_name("FROM:TO:STEP")
        ->check(NumberGiven());
    command->add_option("--engine-speed", args->engineSpeeds, "engine speeds, Hz, above 0 and at most 2000")
        ->type_name("FROM:TO:STEP")
        ->check(NumberGiven());
    command->add_option("--rpm", args->rpms, "engine speeds, rev/min, instead of --engine-speed; at most 120000")
        ->type_name("FROM:TO:STEP")
        ->check(NumberGiven());
    command->add_option("--temperature", args->temperature, "air temperature, degrees C, -45 to 40")
        ->type_name("C")
        ->check(NumberGiven());
    command->add_option("--pressure-altitude", args->pressureAltitude,
                        "pressure altitude of the air, km, -2 to 5")
        ->type_name("KM")
        ->check(NumberGiven());
    command->add_option("--humidity", args->humidity, "relative humidity of the air, percent")
        ->type_name("PCT")
        ->check(NumberGiven());
    command->add_option("--max-lift", args->maxLift,
                        "largest lift coefficient of the design's section, above 0; 1.2 "
                        "unless given")
        ->type_name("CL")
        ->check(NumberGiven());
    auto blade = std::make_shared<std::string>("design");
    command->add_option("--blade", *blade, kBladeHelp)->type_name("design|optimum");
    auto buildable = std::make_shared<BuildableArguments>();
    AddBuildableOptions(*command, *buildable);
    command->callback([args, blade, buildable, &run] {
        run = [args, blade, buildable] {
            args->blade = ReadBladeChoice(*blade);
            RefuseLimitsWithoutOptimum(*buildable, args->blade);
            args->optimum = ReadOptimumOptions(*buildable);
            return AnalyzeCommand(*args);
        };
    });
}

void AddOptimum(CLI::App& app, Runner& run)
{
    struct Arguments {
        std::string casePath, outputPath;
        std::vector<std::string> polars;
        std::string section;
        BuildableArguments buildable;
    };
    auto args = std::make_shared<Arguments>();
    CLI::App* command = app.add_subcommand(
        "optimum",
        "Writes the case's optimum blade as CSV: the minimum-induced-loss blade (Adkins and "
        "Liebeck) that gives the aircraft's drag as thrust at the design airspeed and engine "
        "speed, at the report's station radii: radius_mm, chord_mm, blade_angle_deg, pitch_mm, "
        "lift_coefficient, reynolds, mach.");
    command->add_option("CASE", args->casePath, kCaseHelp)->type_name("CASE.tvr")->check(kFileName);
    command
        ->add_option("-o,--output", args->outputPath,
                     "write to FILE instead of the standard output")
        ->type_name("FILE.csv")
        ->check(OutputFileName());
    command->add_option("--polar", args->polars,
                        "section polar (XFOIL or XFLR5 text), once for each Reynolds number; "
                        "each station then works at its best lift-to-drag point")
        ->type_name("FILE")
        ->allow_extra_args(false);
    command->add_option("--section", args->section,
                        "the section, its polars shipped, cached or computed with XFOIL, in "
                        "place of --polar files: " + SectionEntryHelp())
        ->type_name("NAME|FILE");
    AddBuildableOptions(*command, args->buildable);
    command->callback([args, &run] {
        run = [args] {
            return OptimumCommand(args->casePath, args->outputPath, args->polars,
                                  ReadOptimumOptions(args->buildable), args->section);
        };
    });
}

void AddTrim(CLI::App& app, Runner& run)
{
    auto casePath = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(
        "trim", "Writes, as CSV, the one blade-angle change at every station that makes the "
                "designed blade give the aircraft's drag at the design point, with the thrust, "
                "power and efficiency it then gives; the sentence for the builder goes to the "
                "standard error stream.");
    command->add_option("CASE", *casePath, kCaseHelp)->type_name("CASE.tvr")->check(kFileName);
    command->callback([casePath, &run] { run = [casePath] { return TrimCommand(*casePath); }; });
}

void AddSolid(CLI::App& app, Runner& run)
{
    auto args = std::make_shared<SolidArguments>();
    CLI::App* command = app.add_subcommand(
        "solid", "Writes a solid model of the whole propeller, in mm: the blades lofted "
                 "through aerofoil sections at the stations' chords and blade angles, fused "
                 "with a hub that has a shaft hole. The file name's extension picks the "
                 "format: binary STL (.stl) for printing, STEP AP214 (.step, .stp) for CAD.");
    command->add_option("CASE", args->casePath, kCaseHelp)->type_name("CASE.tvr")->check(kFileName);
    command->add_option("-o,--output", args->outputPath, "the file to write")
        ->required()
        ->type_name("FILE.stl|FILE.step")
        ->check(OutputFileName());
    command->add_option("--blade", args->blade, kBladeHelp)->type_name("design|optimum");
    command
        ->add_option("--section", args->section, "the sections: " + SectionEntryHelp())
        ->type_name("NAME|FILE.dat")
        ->capture_default_str();
    command
        ->add_option("--thickness", args->thickness,
                     "thickness of the NACA sections at the hub and at the tip, percent of the "
                     "chord; without it the section's own (12 for naca4412) to two thirds of it")
        ->type_name("ROOT:TIP")
        ->check(NumberGiven());
    command->add_option("--hub-diameter", args->hubDiameter, "hub diameter; 15 % of the diameter unless given")
        ->type_name("MM")
        ->check(NumberGiven());
    command->add_option("--hub-thickness", args->hubThickness,
                        "hub thickness along the axis; 8 % of the diameter unless given")
        ->type_name("MM")
        ->check(NumberGiven());
    command->add_option("--shaft", args->shaft, "shaft hole diameter; 3 % of the diameter unless given")
        ->type_name("MM")
        ->check(NumberGiven());
    command->add_option("--rotation", args->rotation,
                        "right: clockwise seen from behind (tractor); left: the mirror image")
        ->type_name("right|left")
        ->capture_default_str();
    command->add_option("--tolerance", args->tolerance,
                        "the STL's largest distance from the true surface, mm; 0.1 unless given")
        ->type_name("MM")
        ->check(NumberGiven());
    AddBuildableOptions(*command, args->buildable);
    command->callback([args, &run] { run = [args] { return SolidCommand(*args); }; });
}

void AddPolar(CLI::App& app, Runner& run)
{
    auto args = std::make_shared<PolarArguments>();
    CLI::App* command = app.add_subcommand(
        "polar", "Writes a section's polars, lift and drag against the angle of attack, one "
                 "file a Reynolds number in XFOIL's polar format: the polars shipped with "
                 "Tavra where it has them, else computed with XFOIL (Debian's xfoil) and kept "
                 "in the cache (~/.cache/tavra/polars), so that a second request is instant.");
    command->add_option("--section", args->section, "the section: " + SectionEntryHelp())
        ->required()
        ->type_name("NAME|FILE");
    command->add_option("--thickness", args->thickness,
                        "the thickness ratio the section is scaled to, in chords (0.0445); "
                        "without it the section's own")
        ->type_name("RATIO");
    command->add_option("--reynolds", args->reynolds,
                        "the Reynolds numbers, from FROM to TO in steps of STEP")
        ->required()
        ->type_name("F:T:S");
    command->add_option("--ncrit", args->ncrit, "the transition criterion e^N")
        ->type_name("N")
        ->capture_default_str();
    command->add_option("--mach", args->mach, "the Mach number")->type_name("M")->capture_default_str();
    command
        ->add_option("-o,--output", args->outputFolder,
                     "the folder the polars are written to, which must exist")
        ->type_name("DIR")
        ->capture_default_str();
    command->callback([args, &run] { run = [args] { return PolarCommand(*args); }; });
}

// CLI11 would only say that a command is missing; this names the word it did not know.
bool RefuseUnknownCommand(const CLI::App& app, int argc, const char* const* argv)
{
    if (argc < 2 || argv[1][0] == '-')
        return false;
    const std::string first = argv[1];
    std::string names;
    bool known = false;
    for (const CLI::App* command : app.get_subcommands({})) {
        names += (names.empty() ? "" : ", ") + command->get_name();
        known = known || command->get_name() == first;
    }
    if (known)
        return false;
    std::fprintf(stderr, "tavra-cli: unknown command %s; the commands are %s.\n%s\n", first.c_str(),
                 names.c_str(), "Run with --help for more information.");
    return true;
}

// "--opt=" gives the option an empty value. CLI11 would take the next word
// as its value instead, so each such word becomes "--opt" and "" (up to a
// lone "--", after which words are not options).
std::vector<std::string> WithEmptyValuesSplit(int argc, const char* const* argv)
{
    std::vector<std::string> words;
    bool options = true;
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i];
        options = options && word != "--";
        if (i > 0 && options && word.size() > 3 && word.starts_with("--") && word.back() == '=' &&
            word.find('=') == word.size() - 1) {
            words.push_back(word.substr(0, word.size() - 1));
            words.emplace_back();
        } else {
            words.push_back(word);
        }
    }
    return words;
}

}  // namespace

int RunTavraCli(int argc, const char* const* argv)
{
    CLI::App app{"Tavra's command line: the report, JSON and station table of a propeller "
                 "case, new case files, design sweeps over one input, the off-design "
                 "analysis of the designed blade, and its solid model.",
                 "tavra-cli"};
    app.set_version_flag("--version", "tavra-cli " TAVRA_VERSION);
    app.require_subcommand(1, 1);
    app.footer("Exit status: 0 success, 1 a file or computation error, 2 a usage error or a "
               "refused value. Run tavra-cli COMMAND --help for a command's options.\n");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "tavra-cli: " + std::string(error.what()) +
               "\nRun with --help for more information.\n";
    });

    Runner run;
    AddReport(app, run);
    AddJson(app, run);
    AddCsv(app, run);
    AddNew(app, run);
    AddTemplate(app, run);
    AddSweep(app, run);
    AddAnalyze(app, run);
    AddOptimum(app, run);
    AddTrim(app, run);
    AddSolid(app, run);
    AddDriveCommand(app, run);
    AddPolar(app, run);
    AddStrengthCommands(app, run);

    if (RefuseUnknownCommand(app, argc, argv))
        return kExitRefused;
    std::vector<std::string> words = WithEmptyValuesSplit(argc, argv);
    std::vector<const char*> wordPointers;
    for (const std::string& word : words)
        wordPointers.push_back(word.c_str());
    try {
        app.parse(static_cast<int>(wordPointers.size()), wordPointers.data());
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        // --help and --version write to the standard output: a full disk fails them.
        if (!std::cout.flush() || std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "tavra-cli: cannot write to the standard output: %s\n", std::strerror(errno));
            return kExitFailure;
        }
        return status == 0 ? kExitSuccess : kExitRefused;
    }

    const std::string command = app.get_subcommands().front()->get_name();
    try {
        const ExitStatus status = run();
        FlushStandardOutput();
        return status;
    } catch (const CliError& error) {
        ReportError("tavra-cli " + command + ": ", error.what());
        return error.m_status;
    } catch (const std::exception& error) {
        ReportError("tavra-cli " + command + ": ", ShownMessage(error));
        return kExitFailure;
    }
}
