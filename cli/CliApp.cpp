#include "cli/CliApp.h"

#include "cli/CliCommands.h"
#include "cli/DesignSweep.h"
#include "input/InputFields.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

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

}  // namespace

int RunTavraCli(int argc, const char* const* argv)
{
    CLI::App app{"Tavra's command line: the report, JSON and station table of a propeller "
                 "case, new case files, and design sweeps over one input.",
                 "tavra-cli"};
    app.set_version_flag("--version", "tavra-cli " TAVRA_VERSION);
    app.require_subcommand(1, 1);
    app.footer("Exit status: 0 success, 1 a file or computation error, 2 a usage error or a "
               "refused value. Run tavra-cli COMMAND --help for a command's options.\n");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "tavra-cli: " + std::string(error.what()) + "\nRun with --help for more information.\n";
    });

    std::function<ExitStatus()> run;

    std::string reportCase, reportOutput;
    CLI::App* report = app.add_subcommand(
        "report", "Writes the text report of a case, as the text report file holds it.");
    report->add_option("CASE", reportCase, kCaseHelp)->type_name("CASE.tvr");
    report->add_option("-o,--output", reportOutput, "write to FILE instead of the standard output")
        ->type_name("FILE");
    report->callback([&] { run = [&] { return ReportCommand(reportCase, reportOutput); }; });

    std::string jsonCase;
    CLI::App* json = app.add_subcommand(
        "json", "Writes a case as JSON: inputs, derived characteristics, atmosphere, stations.");
    json->add_option("CASE", jsonCase, kCaseHelp)->type_name("CASE.tvr");
    json->callback([&] { run = [&] { return JsonCommand(jsonCase); }; });

    std::string csvCase;
    CLI::App* csv = app.add_subcommand("csv", "Writes the blade station table of a case as CSV.");
    csv->add_option("CASE", csvCase, kCaseHelp)->type_name("CASE.tvr");
    csv->callback([&] { run = [&] { return CsvCommand(csvCase); }; });

    std::string newOut, newFrom, newName;
    std::array<std::string, kInputFieldCount> newTexts;
    std::array<CLI::Option*, kInputFieldCount> newOptions{};
    CLI::App* create = app.add_subcommand(
        "new", "Writes a case file from the default case (or --from a case file) with the "
               "inputs given, in the units of the input dialogs. Inputs not given keep their "
               "exact values.");
    create->add_option("OUT", newOut, "the case file to write; an existing one is replaced")
        ->required()
        ->type_name("OUT.tvr");
    create->add_option("--from", newFrom, "start from this case file")->type_name("CASE.tvr");
    CLI::Option* nameOption =
        create->add_option("--name", newName, "case name")->type_name("TEXT");
    for (std::size_t i = 0; i < kInputOptions.size(); ++i) {
        const InputFieldInfo& info = FieldInfo(kInputOptions[i].field);
        newOptions[i] = create->add_option("--" + std::string(info.option), newTexts[i],
                                           InputHelp(kInputOptions[i]))
                            ->type_name(kInputOptions[i].placeholder);
    }
    create->callback([&] {
        run = [&] {
            CaseEntries entries;
            if (nameOption->count() > 0)
                entries.name = newName;
            for (std::size_t i = 0; i < kInputOptions.size(); ++i) {
                if (newOptions[i]->count() > 0)
                    entries.entries.emplace_back(&FieldInfo(kInputOptions[i].field), newTexts[i]);
            }
            return NewCommand(newOut, newFrom, entries);
        };
    });

    std::string sweepInput, sweepFrom, sweepTo, sweepStep, sweepCase;
    CLI::App* sweep = app.add_subcommand(
        "sweep", "Varies one input from FROM to TO in steps of STEP and writes, as CSV, the "
                 "overall figures of each case. Values the input rules refuse, and cases "
                 "that cannot be computed, are named on the standard error and skipped "
                 "(exit status 2). Columns: the input, advance_ratio, thrust_loading, "
                 "ideal_efficiency, effective_diameter_mm, thrust_power_w, tip_mach (of the "
                 "outermost station), stations.");
    std::string inputNames;
    for (const InputFieldInfo& info : InputFields())
        inputNames += (inputNames.empty() ? "" : ", ") + std::string(info.option);
    sweep->add_option("INPUT", sweepInput, "the input, as new names it: " + inputNames)
        ->required()
        ->type_name("NAME");
    sweep->add_option("FROM", sweepFrom, "first value, in the input's unit as new takes it")
        ->required()
        ->type_name("NUMBER");
    sweep->add_option("TO", sweepTo, "last value")->required()->type_name("NUMBER");
    sweep->add_option("STEP", sweepStep, "step, more than 0")->required()->type_name("NUMBER");
    sweep->add_option("CASE", sweepCase, kCaseHelp)->type_name("CASE.tvr");
    sweep->callback([&] {
        run = [&] { return SweepCommand(sweepInput, sweepFrom, sweepTo, sweepStep, sweepCase); };
    });

    // CLI11 would only say that a command is missing.
    if (argc > 1 && argv[1][0] != '-') {
        const std::string first = argv[1];
        std::string names;
        bool known = false;
        for (const CLI::App* command : app.get_subcommands({})) {
            names += (names.empty() ? "" : ", ") + command->get_name();
            known = known || command->get_name() == first;
        }
        if (!known) {
            std::fprintf(stderr, "tavra-cli: unknown command %s; the commands are %s.\n%s\n",
                         first.c_str(), names.c_str(), "Run with --help for more information.");
            return kExitRefused;
        }
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? kExitSuccess : kExitRefused;
    }

    const std::string command = app.get_subcommands().front()->get_name();
    try {
        ExitStatus status = run();
        FlushStandardOutput();
        return status;
    } catch (const CliError& error) {
        ReportError("tavra-cli " + command + ": ", error.what());
        return error.m_status;
    } catch (const std::exception& error) {
        ReportError("tavra-cli " + command + ": ", error.what());
        return kExitFailure;
    }
}
