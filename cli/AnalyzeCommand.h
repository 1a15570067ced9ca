#pragma once

#include "cli/CliCommands.h"
#include "optimum/OptimumBlade.h"

#include <string>
#include <vector>

// The off-design analysis as CSV (PerformanceCsv.h), of a case's designed
// blade or of a blade read from a geometry file, with the design's section or
// with section polars. Empty texts mean "not given".
//
// The case's blade is the designed one, or with --blade optimum its
// minimum-induced-loss blade. Without ranges: the airspeed sweep from 0 to 1.5 times
// the design airspeed (31 points) at the design engine speed, then the
// engine-speed sweep from half to 1.5 times the design engine speed (21
// points) at the design airspeed. With one range: its values at the other's
// design value; with both: every airspeed at every engine speed. A blade from
// a file has no design point: it needs the engine speeds and is analysed at
// rest unless airspeeds are given.
//
// Airspeeds come from --speed (m/s) or --advance-ratio (J, V = J n D at each
// engine speed); engine speeds from --engine-speed (Hz) or --rpm (rev/min).
// The air is the case's (without a case, when a blade file is analysed: sea
// level, 15 degrees C, dry), with each of the three air options replacing its
// part.
// The largest airspeed and engine speed an operating point may be given at,
// so that no figure overflows: 1.5 times the largest design airspeed the
// input rules allow (as far as the airspeed sweep of a design reaches), and
// 120,000 rev/min, beyond any small engine. The air options keep the input
// rules' ranges of a case's air.
inline constexpr double kMaxAnalysisAirspeed = 300.0;      // m/s
inline constexpr double kMaxAnalysisEngineSpeed = 2000.0;  // Hz

struct AnalyzeArguments {
    std::string casePath;
    std::string geometryPath;
    std::string diameter;      // mm
    std::string blades;
    std::string hub;           // mm
    std::vector<std::string> polarPaths;
    std::string speeds;        // m/s, FROM:TO:STEP or one number
    std::string advanceRatios; // likewise
    std::string engineSpeeds;  // Hz, likewise
    std::string rpms;          // rev/min, likewise
    std::string temperature;   // degrees C
    std::string pressureAltitude;  // km
    std::string humidity;      // percent
    std::string maxLift;
    BladeChoice blade = BladeChoice::Design;  // of the case, without --geometry
    OptimumOptions optimum;  // the optimum blade's, with --blade optimum
    std::string section;        // --section NAME|FILE, the whole blade's
    std::string sectionsPath;   // --sections FILE, along the span
    bool sectionsFromGeometry = false;
};

// Throws CliError: status 2 for options that do not go together or values
// the analysis refuses, naming the options; status 1 for a file that cannot
// be read, naming the file and the line.
ExitStatus AnalyzeCommand(const AnalyzeArguments& arguments);
