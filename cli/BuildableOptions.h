#pragma once

#include "cli/CliCommands.h"
#include "optimum/OptimumBlade.h"

#include <string>

namespace CLI {
class App;
}

// The options of the buildable optimum, as given: empty texts mean "not
// given". Every command that takes the optimum blade reads them here, so
// that the same options give the same blade everywhere.
struct BuildableArguments {
    std::string minThickness;  // mm
    std::string minChord;      // mm
    std::string hubRadius;     // mm
    std::string material;      // a name of the materials table, e.g. PLA
    std::string safetyFactor;
    std::string making;        // print or carve: the defaults of the limits not given
    std::string nozzle;        // mm, printing's

    bool AnyGiven() const;
};

// Adds --min-thickness, --min-chord, --hub-radius, --safety-factor,
// --making, --nozzle and, unless the command has a --material of its own
// that it fills `material` from, --material to a command.
enum class MaterialOption { add, commandsOwn };
void AddBuildableOptions(CLI::App& command, BuildableArguments& arguments,
                         MaterialOption material = MaterialOption::add);

// The optimum's options: without any of the options the minimum-induced-loss
// blade as it stands; with any, the buildable optimum, the limits not given
// those of the way of making it: printing (PrintingLimits, with a 0.4 mm
// nozzle unless told) or carving (CarvingLimits). CliError (status 2),
// naming the option, for a value the entries refuse.
OptimumOptions ReadOptimumOptions(const BuildableArguments& arguments);

// CliError (status 2) when the options are given for the report's blade,
// which they do not shape.
void RefuseLimitsWithoutOptimum(const BuildableArguments& arguments, BladeChoice blade);
