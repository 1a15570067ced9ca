#include "cli/BuildableOptions.h"

#include "cli/NumberGiven.h"
#include "input/FieldText.h"
#include "text/Refusal.h"

#include <CLI/CLI.hpp>

namespace {

constexpr double kMetresPerMm = 0.001;

// An entry in mm by the input rules, in metres.
double ReadLength(const char* option, const std::string& text, double maximumMm,
                  double minimumMm = 0.0)
{
    const FieldResult<double> read = ReadDoubleField(text, {minimumMm, maximumMm});
    if (!read)
        throw CliError(kExitRefused, std::string(option) + " " + text + ": " + read.message);
    return *read.value * kMetresPerMm;
}

}  // namespace

bool BuildableArguments::AnyGiven() const
{
    return !minThickness.empty() || !minChord.empty() || !hubRadius.empty() ||
           !material.empty() || !safetyFactor.empty() || !making.empty() || !nozzle.empty();
}

void AddBuildableOptions(CLI::App& command, BuildableArguments& arguments,
                         MaterialOption material)
{
    command
        .add_option("--min-thickness", arguments.minThickness,
                    "the buildable optimum: the sections' least thickness; 0.8 (two walls of a "
                    "0.4 mm nozzle) unless given")
        ->type_name("MM")
        ->check(NumberGiven());
    command
        .add_option("--min-chord", arguments.minChord,
                    "the buildable optimum: the least chord; 0 (the thickness sets it) unless given")
        ->type_name("MM")
        ->check(NumberGiven());
    command
        .add_option("--hub-radius", arguments.hubRadius,
                    "the optimum blade starts at this radius (a spinner's); 5 unless given")
        ->type_name("MM")
        ->check(NumberGiven());
    if (material == MaterialOption::add)
        command
            .add_option("--material", arguments.material,
                        "the buildable optimum's material, as tavra-cli materials names it; PLA "
                        "unless given")
            ->type_name("NAME")
            ->check(NumberGiven());
    command
        .add_option("--making", arguments.making,
                    "the buildable optimum's way of making, whose defaults the limits not given "
                    "take: print (two walls of the nozzle, PLA) or carve (2 mm, beech); print "
                    "unless given")
        ->type_name("print|carve")
        ->check(NumberGiven());
    command
        .add_option("--nozzle", arguments.nozzle,
                    "printing's nozzle diameter, whose twice is the least thickness; 0.4 unless "
                    "given")
        ->type_name("MM")
        ->check(NumberGiven());
    command
        .add_option("--safety-factor", arguments.safetyFactor,
                    "the buildable optimum's least safety factor, at rest at the design engine "
                    "speed and at the design point; 2 unless given")
        ->type_name("F")
        ->check(NumberGiven());
}

OptimumOptions ReadOptimumOptions(const BuildableArguments& arguments)
{
    OptimumOptions options;
    if (!arguments.AnyGiven())
        return options;
    if (!arguments.making.empty() && arguments.making != "print" && arguments.making != "carve")
        throw CliError(kExitRefused,
                       "--making " + arguments.making + ": the way of making is print or carve.");
    if (arguments.making == "carve" && !arguments.nozzle.empty())
        throw CliError(kExitRefused, "--nozzle is printing's; it cannot be given with --making carve.");
    const double nozzle =
        arguments.nozzle.empty()
            ? kDefaultNozzleDiameter
            : ReadLength("--nozzle", arguments.nozzle, kMaxNozzleMm, kMinNozzleMm);
    BuildableLimits limits =
        arguments.making == "carve" ? CarvingLimits() : PrintingLimits(nozzle);
    if (!arguments.minThickness.empty())
        limits.minThickness =
            ReadLength("--min-thickness", arguments.minThickness, kMaxLeastThicknessMm);
    if (!arguments.minChord.empty())
        limits.minChord = ReadLength("--min-chord", arguments.minChord, kMaxLeastChordMm);
    if (!arguments.hubRadius.empty())
        options.hubRadius = ReadLength("--hub-radius", arguments.hubRadius, kMaxHubRadiusMm);
    if (!arguments.material.empty()) {
        try {
            limits.material = MaterialNamed(arguments.material);
        } catch (const Refusal& refusal) {
            throw CliError(kExitRefused, "--material " + arguments.material + ": " + refusal.what());
        }
    }
    if (!arguments.safetyFactor.empty()) {
        const FieldResult<double> read = ReadDoubleField(
            arguments.safetyFactor, {kMinLeastSafetyFactor, kMaxLeastSafetyFactor});
        if (!read)
            throw CliError(kExitRefused,
                           "--safety-factor " + arguments.safetyFactor + ": " + read.message);
        limits.leastSafetyFactor = *read.value;
    }
    options.limits = limits;
    return options;
}

void RefuseLimitsWithoutOptimum(const BuildableArguments& arguments, BladeChoice blade)
{
    if (arguments.AnyGiven() && blade != BladeChoice::Optimum)
        throw CliError(kExitRefused, "--min-thickness, --min-chord, --hub-radius, --material, "
                                     "--safety-factor, --making and --nozzle shape the optimum "
                                     "blade; give them with --blade optimum.");
}
