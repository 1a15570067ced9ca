#pragma once

#include "cli/BuildableOptions.h"
#include "cli/CliCommands.h"
#include "cli/MaterialOptions.h"
#include "export/BladeToJudge.h"
#include "optimum/OptimumBlade.h"

#include <functional>
#include <string>

namespace CLI {
class App;
}

// The strength command's options, as given.
struct StrengthArguments {
    std::string casePath;
    std::string blade = "design";
    MaterialArguments material;
    std::string rpm;          // rev/min
    std::string engineSpeed;  // Hz
    std::string speed;        // m/s
    BuildableArguments buildable;
};

// Writes the strength of the case's blade as CSV, one row per station from
// the hub's rim to the tip (StrengthCsv.h), at the point given or at the
// worse of the design point and rest at the design engine speed; the
// sentence with the least safety factor, where it sits and the engine speed
// that breaks the blade, and the warnings, go to the standard error stream.
ExitStatus StrengthCommand(const StrengthArguments& arguments);

// The strength warnings of a blade a command writes out (StrengthWarningsOf),
// each on the standard error in the command's name; a blade its strength
// cannot judge is written all the same, without them.
void WarnAboutStrength(const char* command, const std::function<BladeToJudge()>& blade,
                       const Material& material, double margin);

// The same for the optimum blade of the options, judged in the limits'
// material and margin (PLA and kDefaultSafetyFactor without limits).
void WarnAboutOptimumStrength(const char* command, const OptimumBlade& blade,
                              const OptimumOptions& options);

// Writes the materials table as CSV: material,density_kg_m3,tensile_strength_mpa,modulus_gpa.
ExitStatus MaterialsCommand();

// Adds `strength` and `materials` to the tool; `run` is set to the command
// chosen.
void AddStrengthCommands(CLI::App& app, std::function<ExitStatus()>& run);
