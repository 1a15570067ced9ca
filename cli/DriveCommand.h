#pragma once

#include "cli/BuildableOptions.h"
#include "cli/CliCommands.h"
#include "cli/PropellerOptions.h"

#include <functional>
#include <string>

namespace CLI {
class App;
}

// tavra-cli drive: the propeller on its motor, battery and speed controller,
// as CSV (DriveCsv.h). Empty texts mean "not given"; options override the
// drive file's fields.
struct DriveArguments {
    std::string casePath;
    PropellerOptions propeller;
    BuildableArguments buildable;  // the optimum's limits, for --blade optimum and --design
    std::string dragArea;  // cm^2, the aircraft's; replaces the case's
    std::string drivePath, saveDrivePath;
    std::string kv, motorResistance, noLoadCurrent, noLoadVoltage, maxCurrent, maxPower;
    std::string cells, cellVoltage, cellResistance, capacity, usableFraction, cRating;
    std::string voltage, batteryResistance;
    std::string escResistance, escMaxCurrent;
    std::string throttles, speeds;  // FROM:TO:STEP or one number
    bool level = false;
    bool design = false;
    std::string outputPath;  // the optimum blade's CSV, with design
};

// Throws CliError: status 2 for options that do not go together, values
// the drive or the analysis refuse; status 1 for a file that cannot be read.
ExitStatus DriveCommand(const DriveArguments& arguments);

// Adds the drive command and its options; its run is set when it is chosen.
void AddDriveCommand(CLI::App& app, std::function<ExitStatus()>& run);
