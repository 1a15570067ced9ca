#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

// Wind-tunnel measurements in the UIUC Propeller Database's text formats.
// Coefficients as UIUC defines them: J = V/(n D), CT = T/(rho n^2 D^4),
// CP = P/(rho n^3 D^5), eta = J CT/CP, n in rev/s.

struct MeasuredPoint {
    double advanceRatio;
    double thrustCoefficient;
    double powerCoefficient;
    double efficiency;
};

// One run at a fixed engine speed over airspeeds.
struct MeasuredRun {
    double rpm;  // rev/min, from the file name
    std::vector<MeasuredPoint> points;
    std::string source;
};

struct MeasuredStaticPoint {
    double rpm;  // rev/min
    double thrustCoefficient;
    double powerCoefficient;
};

// Static thrust and power (no airspeed) over engine speeds.
struct MeasuredStatic {
    std::vector<MeasuredStaticPoint> points;
    std::string source;
};

// A run file: the header "J CT CP eta", then rows of four numbers, returned
// sorted by J; a J below 0, or given twice with other figures, is refused (a
// row repeated exactly is kept: tunnel runs end by logging their last point
// again). The engine speed ends the file's
// name after an underscore ("apcsf_10x7_kt0829_4011.txt": 4011 rev/min).
// Throws BladeFileError naming the file and the line.
MeasuredRun ReadMeasuredRun(const std::filesystem::path& file);

// A static file: the header "RPM CT CP", then rows of three numbers, each
// engine speed positive, sorted and checked as a run's J is. Throws
// BladeFileError naming the file and the line.
MeasuredStatic ReadMeasuredStatic(const std::filesystem::path& file);

// Either kind of file, told by its header: "RPM CT CP" is a static file,
// anything else is read as a run. Throws as the reader of that kind does.
using MeasuredPerformance = std::variant<MeasuredRun, MeasuredStatic>;
MeasuredPerformance ReadMeasuredPerformance(const std::filesystem::path& file);
