#include "cli/CliCommands.h"

#include "cli/StrengthCommand.h"
#include "strength/StrengthJudgement.h"

#include "analysis/AnalysedPropeller.h"
#include "bladefiles/BladeFileError.h"
#include "export/OptimumExports.h"
#include "optimum/OptimumBlade.h"
#include "optimum/PitchTrim.h"
#include "optimum/ThinSections.h"
#include "cli/CaseJson.h"
#include "cli/DesignSweep.h"
#include "cli/PropellerOptions.h"
#include "cli/JsonText.h"
#include "document/TavrinDoc.h"
#include "drawing/BladeTemplate.h"
#include "drawing/SvgWriter.h"
#include "export/CaseWarnings.h"
#include "export/PerformanceCsv.h"
#include "export/StationCsv.h"
#include "input/EntryLength.h"
#include "input/FieldText.h"
#include "input/InputFields.h"
#include "io/AtomicFile.h"
#include "report/ComposeReport.h"
#include "report/ReportText.h"
#include "storage/CaseFiles.h"
#include "text/Refusal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

OptimumBlade OptimumOf(const CTavrinDoc& document, const OptimumOptions& options)
{
    try {
        return DesignOptimumBlade(document.m_case, options);
    } catch (const Refusal& error) {
        throw CliError(kExitRefused, error.what());
    }
}

OptimumBlade OptimumToWrite(const char* command, const CTavrinDoc& document,
                            const OptimumOptions& options)
{
    OptimumBlade blade = OptimumOf(document, options);
    if (const auto thin = ThinSectionsWarning(
            blade, options.limits.value_or(PrintingLimits(kDefaultNozzleDiameter))))
        std::fprintf(stderr, "tavra-cli %s: warning: %s\n", command, thin->c_str());
    WarnAboutOptimumStrength(command, blade, options);
    return blade;
}

void WarnAboutCase(const char* command, const CTavrinDoc& document)
{
    for (const std::string& warning : CaseWarnings(document))
        std::fprintf(stderr, "tavra-cli %s: warning: %s\n", command, warning.c_str());
}

std::unique_ptr<CTavrinDoc> OpenCaseToEdit(const std::string& casePath)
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

std::unique_ptr<CTavrinDoc> OpenCase(const std::string& casePath)
{
    auto document = OpenCaseToEdit(casePath);
    if (const std::optional<std::string> why = WhyFiguresNotFinite(*document))
        throw CliError(kExitFailure, "cannot use " + casePath + ": " + *why);
    return document;
}

void WriteFile(const std::string& path, std::string_view bytes)
{
    bool splitLinks = false;
    try {
        splitLinks = WriteFileAtomically(path, bytes);
    } catch (const Refusal& error) {
        throw CliError(kExitFailure, "cannot write " + path + ": " + error.what());
    }
    if (splitLinks)
        NoteSplitHardLinks(path);
}

namespace {

[[noreturn]] void StandardOutputFailed(int error)
{
    throw CliError(kExitFailure,
                   std::string("cannot write to the standard output: ") + std::strerror(error));
}

}  // namespace

void NoteSplitHardLinks(const std::string& path)
{
    std::fprintf(stderr, "tavra-cli: note: %s had other names (hard links); they keep the old content.\n",
                 path.c_str());
}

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
    WarnAboutCase("report", *document);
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
    WarnAboutCase("json", *document);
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
                           const PageFormat& page, BladeChoice blade,
                           const OptimumOptions& optimum)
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
        svg = DrawingToSvg(blade == BladeChoice::Optimum
                               ? BuildBladeTemplate(
                                     OptimumWorkshopBlade(*document, OptimumToWrite("template", *document, optimum)), options)
                               : BuildBladeTemplate(*document, options));
    } catch (const CBladeTemplateError& error) {
        throw CliError(kExitFailure, "cannot draw the template: " + std::string(error.what()));
    }
    if (outputPath.empty())
        WriteStandardOutput(svg);
    else
        WriteFile(outputPath, svg);
    if (blade == BladeChoice::Design)
        WarnAboutStrength(
            "template", [&] { return DesignedBladeToJudge(*document); }, MaterialNamed("PLA"),
            kDefaultSafetyFactor);
    return kExitSuccess;
}

ExitStatus NewCommand(const std::string& outPath, const std::string& fromPath,
                      const CaseEntries& entries)
{
    const auto document = OpenCaseToEdit(fromPath);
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

    // Each case of the sweep is checked on its own.
    const auto document = OpenCaseToEdit(casePath);
    const SweepOutcome outcome = RunDesignSweep(
        document->m_case, *field, *range.range,
        [](std::string_view text) { WriteStandardOutput(text); },
        [](std::string_view lines) {
            // Each line with the command's prefix, all in one write.
            constexpr std::string_view kPrefix = "tavra-cli sweep: ";
            std::string text;
            for (std::size_t start = 0; start < lines.size();) {
                const std::size_t end = std::min(lines.find('\n', start), lines.size() - 1);
                text.append(kPrefix).append(lines.substr(start, end + 1 - start));
                start = end + 1;
            }
            std::fwrite(text.data(), 1, text.size(), stderr);
        });
    return outcome.skipped == 0 ? kExitSuccess : kExitRefused;
}

BladeChoice ReadBladeChoice(const std::string& text)
{
    if (text == "design")
        return BladeChoice::Design;
    if (text == "optimum")
        return BladeChoice::Optimum;
    throw CliError(kExitRefused, "--blade " + text + ": the blade is design or optimum.");
}

ExitStatus OptimumCommand(const std::string& casePath, const std::string& outputPath,
                          const std::vector<std::string>& polarPaths,
                          const OptimumOptions& optimum, const std::string& section)
{
    if (!section.empty() && !polarPaths.empty())
        throw CliError(kExitRefused, "--polar and --section each give the blade's section; give "
                                     "one of them.");
    std::vector<Polar> polars;  // none: the case's own section
    if (!section.empty())
        polars = PolarsOfSectionEntry(section, "optimum");
    try {
        if (!polarPaths.empty())
            polars = ReadPolars(std::vector<std::filesystem::path>(polarPaths.begin(), polarPaths.end()));
    } catch (const BladeFileError& error) {
        throw CliError(kExitFailure, error.what());
    }
    const auto document = OpenCase(casePath);
    WarnAboutCase("optimum", *document);
    OptimumOptions options = optimum;
    options.polars = polars;
    const std::string csv = OptimumCsv(OptimumToWrite("optimum", *document, options));
    if (outputPath.empty())
        WriteStandardOutput(csv);
    else
        WriteFile(outputPath, csv);
    return kExitSuccess;
}

ExitStatus TrimCommand(const std::string& casePath)
{
    const auto document = OpenCase(casePath);
    WarnAboutCase("trim", *document);
    PitchTrim trim;
    try {
        trim = TrimPitch(AnalysedDesign(document->m_case, document->m_stations,
                                        document->ValidStationCount()));
    } catch (const Refusal& error) {
        throw CliError(kExitRefused, error.what());
    }
    WriteStandardOutput(PitchTrimCsv(trim));
    FlushStandardOutput();
    const std::string sentence = PitchTrimSentence(trim) + "\n";
    std::fwrite(sentence.data(), 1, sentence.size(), stderr);
    return kExitSuccess;
}
