#pragma once

#include "cli/CliCommands.h"

#include <string>

// The command line of `polar`, as given: empty texts mean "not given".
struct PolarArguments {
    std::string section;    // NAME|FILE (ReadSectionEntry)
    std::string thickness;  // RATIO, in chords
    std::string reynolds;   // FROM:TO:STEP
    std::string ncrit = "9";
    std::string mach = "0";
    std::string outputFolder = ".";
};

// Writes the section's polars, one file a Reynolds number in XFOIL's polar
// format, into the output folder; each line of standard output says where
// each came from, and thin polars are warned on standard error.
ExitStatus PolarCommand(const PolarArguments& arguments);
