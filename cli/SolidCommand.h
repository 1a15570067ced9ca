#pragma once

#include "cli/BuildableOptions.h"
#include "cli/CliCommands.h"

#include <string>

// The command line of `solid`, as given: empty texts mean "not given".
struct SolidArguments {
    std::string casePath;
    std::string outputPath;     // .stl or .step/.stp
    std::string blade = "design";
    std::string section = "naca4412";  // naca<MPXX> or a coordinates file
    std::string thickness;      // ROOT:TIP, percent of the chord
    std::string hubDiameter;    // mm
    std::string hubThickness;   // mm
    std::string shaft;          // mm
    std::string rotation = "right";
    std::string tolerance;      // mm, the STL's
    BuildableArguments buildable;  // the optimum blade's limits
};

// Writes the solid model of the case's propeller to the output file.
ExitStatus SolidCommand(const SolidArguments& arguments);
