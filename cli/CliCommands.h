#pragma once

#include "cli/NewCase.h"
#include "bladefiles/Polar.h"
#include "drawing/PageFormat.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class CTavrinDoc;
struct InputFieldInfo;
struct AnalysedPropeller;
struct OptimumBlade;
struct OptimumOptions;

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


// The commands. Each writes its result to the standard output (or to
// outputPath where it has one), throws CliError on failure and returns the
// exit status. An empty casePath means the default case.
ExitStatus ReportCommand(const std::string& casePath, const std::string& outputPath);
ExitStatus JsonCommand(const std::string& casePath);
ExitStatus CsvCommand(const std::string& casePath);
ExitStatus NewCommand(const std::string& outPath, const std::string& fromPath,
                      const CaseEntries& entries);
// Which blade of a case a command takes: the report's designed blade or the
// optimum (minimum-induced-loss) blade.
enum class BladeChoice { Design, Optimum };
// The blade a --blade text names ("design" or "optimum"); CliError otherwise.
BladeChoice ReadBladeChoice(const std::string& text);

// The full-size blade template as SVG on pages of the given format; the
// optimum blade is designed with the options.
ExitStatus TemplateCommand(const std::string& casePath, const std::string& outputPath,
                           const PageFormat& page, BladeChoice blade,
                           const OptimumOptions& optimum);
ExitStatus SweepCommand(const std::string& input, const std::string& from, const std::string& to,
                        const std::string& step, const std::string& casePath);

// A document with the case of the file (CliError, status 1, naming the file
// when it cannot be read, or when a figure of the computed case is not a
// finite number: WhyFiguresNotFinite), or the default case without one.
std::unique_ptr<CTavrinDoc> OpenCase(const std::string& casePath);
// The same without the check of the figures: a case to change (new --from).
std::unique_ptr<CTavrinDoc> OpenCaseToEdit(const std::string& casePath);

// The optimum blade of a document's case with the options (the buildable
// optimum's limits, the polars, the lift limit); CliError (status 2) with
// the reason when the case has none.
OptimumBlade OptimumOf(const CTavrinDoc& document, const OptimumOptions& options);

// The same for a command that writes the blade out: one thinner than the
// least thickness (of printing with a 0.4 mm nozzle, without limits) is
// written, with a warning on the standard error in the command's name.
OptimumBlade OptimumToWrite(const char* command, const CTavrinDoc& document,
                            const OptimumOptions& options);

// What is wrong with a case that could be computed, one line each on the
// standard error; the command goes on and its exit status stays.
void WarnAboutCase(const char* command, const CTavrinDoc& document);

// The optimum blade of a case as CSV (OptimumCsv), designed with the options
// and the polars of the files.
// --section NAME|FILE, where given, takes the section's own polars instead.
ExitStatus OptimumCommand(const std::string& casePath, const std::string& outputPath,
                          const std::vector<std::string>& polarPaths,
                          const OptimumOptions& optimum, const std::string& section = {});

// The pitch trim of the designed blade as CSV (PitchTrimCsv), with its
// sentence for the builder on the standard error stream.
ExitStatus TrimCommand(const std::string& casePath);

// The note for a file written in place of one that had other names (hard
// links), which keep the old content.
void NoteSplitHardLinks(const std::string& path);

// Writes bytes to path, replacing it atomically; CliError (status 1) naming
// the file when that fails, and a note when the file had other names.
void WriteFile(const std::string& path, std::string_view bytes);

// Writes bytes to the standard output; CliError when that fails.
void WriteStandardOutput(std::string_view bytes);
void FlushStandardOutput();
