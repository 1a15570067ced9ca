#include "cli/CliCommands.h"

#include "analysis/AnalysedPropeller.h"
#include "cli/CaseJson.h"
#include "cli/DesignSweep.h"
#include "cli/EntryLength.h"
#include "cli/JsonText.h"
#include "cli/PerformanceCsv.h"
#include "cli/StationCsv.h"
#include "document/AtomicFile.h"
#include "document/TavrinDoc.h"
#include "drawing/BladeTemplate.h"
#include "drawing/SvgWriter.h"
#include "input/FieldText.h"
#include "input/InputFields.h"
#include "report/ComposeReport.h"
#include "report/ReportText.h"
#include "storage/CaseFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

std::unique_ptr<CTavrinDoc> OpenCase(const std::string& casePath)
{
    auto document = std::make_unique<CTavrinDoc>();
    if (casePath.empty())
        return document;
    try {
        ReadCaseFile(*document, casePath);
    } catch (const CCaseFileError& error) {
        throw CliError(kExitFailure, "cannot open " + casePath + ": " + error.what());
    }
    return document;
}

namespace {

void WriteFile(const std::string& path, std::string_view bytes)
{
    try {
        WriteFileAtomically(path, bytes);
    } catch (const std::exception& error) {
        throw CliError(kExitFailure, "cannot write " + path + ": " + error.what());
    }
}

[[noreturn]] void StandardOutputFailed(int error)
{
    throw CliError(kExitFailure,
                   std::string("cannot write to the standard output: ") + std::strerror(error));
}

}  // namespace

void WriteStandardOutput(std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        StandardOutputFailed(errno);
}

void FlushStandardOutput()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        StandardOutputFailed(errno);
}

ExitStatus ReportCommand(const std::string& casePath, const std::string& outputPath)
{
    const auto document = OpenCase(casePath);
    const std::string text = ReportFileText(ComposeReport(*document));
    if (outputPath.empty())
        WriteStandardOutput(text);
    else
        WriteFile(outputPath, text);
    return kExitSuccess;
}

ExitStatus JsonCommand(const std::string& casePath)
{
    const auto document = OpenCase(casePath);
    WriteStandardOutput(JsonText(CaseJson(*document)));
    return kExitSuccess;
}

ExitStatus CsvCommand(const std::string& casePath)
{
    const auto document = OpenCase(casePath);
    WriteStandardOutput(StationCsv(*document));
    return kExitSuccess;
}

ExitStatus TemplateCommand(const std::string& casePath, const std::string& outputPath,
                           const PageFormat& page)
{
    BladeTemplateOptions options;
    options.page = page;
    try {
        CheckBladeTemplateOptions(options);
    } catch (const CBladeTemplateError& error) {
        throw CliError(kExitRefused, error.what());
    }
    const auto document = OpenCase(casePath);
    std::string svg;
    try {
        svg = DrawingToSvg(BuildBladeTemplate(*document, options));
    } catch (const CBladeTemplateError& error) {
        throw CliError(kExitFailure, "cannot draw the template: " + std::string(error.what()));
    }
    if (outputPath.empty())
        WriteStandardOutput(svg);
    else
        WriteFile(outputPath, svg);
    return kExitSuccess;
}

ExitStatus NewCommand(const std::string& outPath, const std::string& fromPath,
                      const CaseEntries& entries)
{
    const auto document = OpenCase(fromPath);
    const std::vector<std::string> refused = ApplyCaseEntries(*document, entries);
    if (!refused.empty()) {
        std::string message;
        for (const std::string& line : refused)
            message += (message.empty() ? "" : "\n") + line;
        throw CliError(kExitRefused, message);
    }
    WriteFile(outPath, CaseFileBytes(*document));
    return kExitSuccess;
}

ExitStatus SweepCommand(const std::string& input, const std::string& from, const std::string& to,
                        const std::string& step, const std::string& casePath)
{
    const InputFieldInfo* field = FindInputField(input);
    if (field == nullptr) {
        std::string names;
        for (const InputFieldInfo& info : InputFields())
            names += (names.empty() ? "" : ", ") + std::string(info.option);
        throw CliError(kExitRefused,
                       "INPUT " + input + " is not an input; it is one of " + names + ".");
    }
    const SweepRangeResult range = ReadSweepRange(from, to, step);
    if (!range.range)
        throw CliError(kExitRefused, range.message);

    const auto document = OpenCase(casePath);
    const SweepOutcome outcome = RunDesignSweep(
        document->m_case, *field, *range.range,
        [](std::string_view text) { WriteStandardOutput(text); },
        [](std::string_view text) {
            std::fputs("tavra-cli sweep: ", stderr);
            std::fwrite(text.data(), 1, text.size(), stderr);
        });
    return outcome.skipped == 0 ? kExitSuccess : kExitRefused;
}

ExitStatus AnalyzeCommand(const AnalyzeArguments& arguments)
{
    std::optional<std::vector<double>> speeds;
    std::optional<std::vector<double>> engineSpeeds;
    if (!arguments.speeds.empty()) {
        ValueListResult read = ReadValueList("--speed", arguments.speeds);
        if (!read.values)
            throw CliError(kExitRefused, read.message);
        speeds = std::move(read.values);
    }
    if (!arguments.engineSpeeds.empty()) {
        ValueListResult read = ReadValueList("--engine-speed", arguments.engineSpeeds);
        if (!read.values)
            throw CliError(kExitRefused, read.message);
        engineSpeeds = std::move(read.values);
    }
    if (speeds && engineSpeeds &&
        static_cast<double>(speeds->size()) * static_cast<double>(engineSpeeds->size()) >
            static_cast<double>(kMaxAnalysisPoints))
        throw CliError(kExitRefused, "--speed and --engine-speed together make too many points; "
                                     "at most " +
                                         FormatDoubleField(static_cast<double>(kMaxAnalysisPoints)) +
                                         " can be analysed.");
    double maxLift = kDefaultMaxLiftCoefficient;
    if (!arguments.maxLift.empty()) {
        if (const auto tooLong = WhyEntryTooLong(arguments.maxLift))
            throw CliError(kExitRefused, "--max-lift " + arguments.maxLift + ": " + *tooLong);
        const std::optional<double> read = ReadDecimalNumber(arguments.maxLift);
        if (!read)
            throw CliError(kExitRefused,
                           "--max-lift " + arguments.maxLift + ": Please enter a number.");
        maxLift = *read;
    }

    const auto document = OpenCase(arguments.casePath);
    std::vector<SweepPoint> points;
    try {
        const AnalysedPropeller propeller = AnalysedDesign(
            document->m_case, document->m_stations, document->ValidStationCount(), maxLift);
        if (!speeds && !engineSpeeds) {
            points = DesignAirspeedSweep(propeller, kDesignAirspeedSweepPoints);
            std::vector<SweepPoint> engine =
                DesignEngineSpeedSweep(propeller, kDesignEngineSpeedSweepPoints);
            points.insert(points.end(), engine.begin(), engine.end());
        } else if (!engineSpeeds) {
            points = SweepAirspeeds(propeller, *speeds, propeller.designEngineSpeed);
        } else if (!speeds) {
            points = SweepEngineSpeeds(propeller, propeller.designAirspeed, *engineSpeeds);
        } else {
            for (const double n : *engineSpeeds) {
                std::vector<SweepPoint> row = SweepAirspeeds(propeller, *speeds, n);
                points.insert(points.end(), row.begin(), row.end());
            }
        }
    } catch (const std::invalid_argument& error) {
        throw CliError(kExitRefused, error.what());
    }
    WriteStandardOutput(PerformanceCsv(points));
    return kExitSuccess;
}
