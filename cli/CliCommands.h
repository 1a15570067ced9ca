#pragma once

#include "cli/NewCase.h"
#include "drawing/PageFormat.h"

#include <memory>
#include <stdexcept>
#include <string>

class CTavrinDoc;
struct InputFieldInfo;

// The tool's exit statuses.
enum ExitStatus : int {
    kExitSuccess = 0,
    kExitFailure = 1,  // a file could not be read or written, a case not computed
    kExitRefused = 2,  // a usage error or a value the input rules refuse
};

// Ends a command: the status and the message for the standard error stream.
class CliError : public std::runtime_error {
public:
    CliError(ExitStatus status, const std::string& message)
        : std::runtime_error(message), m_status(status)
    {
    }
    ExitStatus m_status;
};

// A document with the case of the file, or the default case without one;
// CliError when the file cannot be opened.
std::unique_ptr<CTavrinDoc> OpenCase(const std::string& casePath);

// The commands. Each writes its result to the standard output (or to
// outputPath where it has one), throws CliError on failure and returns the
// exit status. An empty casePath means the default case.
ExitStatus ReportCommand(const std::string& casePath, const std::string& outputPath);
ExitStatus JsonCommand(const std::string& casePath);
ExitStatus CsvCommand(const std::string& casePath);
ExitStatus NewCommand(const std::string& outPath, const std::string& fromPath,
                      const CaseEntries& entries);
// The full-size blade template as SVG on pages of the given format.
ExitStatus TemplateCommand(const std::string& casePath, const std::string& outputPath,
                           const PageFormat& page);
ExitStatus SweepCommand(const std::string& input, const std::string& from, const std::string& to,
                        const std::string& step, const std::string& casePath);

// The off-design analysis of a case's blade as CSV (PerformanceCsv.h). With
// neither range: the airspeed sweep from 0 to 1.5 times the design airspeed
// (31 points) at the design engine speed, then the engine-speed sweep from
// half to 1.5 times the design engine speed (21 points) at the design
// airspeed. With one: its values at the other's design value; with both:
// every airspeed at every engine speed. Empty range texts mean "not given";
// an empty maxLift means the default largest lift coefficient.
struct AnalyzeArguments {
    std::string casePath;
    std::string speeds;        // m/s, FROM:TO:STEP or one number
    std::string engineSpeeds;  // Hz, likewise
    std::string maxLift;
};
ExitStatus AnalyzeCommand(const AnalyzeArguments& arguments);

// Writes bytes to the standard output; CliError when that fails.
void WriteStandardOutput(std::string_view bytes);
void FlushStandardOutput();
