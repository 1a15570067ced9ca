#include "cli/SolidCommand.h"

#include "cli/StrengthCommand.h"
#include "strength/StrengthJudgement.h"

#include "document/TavrinDoc.h"
#include "input/FieldText.h"
#include "sections/SectionEntry.h"
#include "solidplan/BladeDescription.h"
#include "solidplan/OptimumBladeDescription.h"
#include "solidplan/SolidEntries.h"
#include "solidplan/SolidError.h"
#include "solidplan/SolidKernel.h"
#include "solidplan/SolidSize.h"
#include "text/Refusal.h"

#include <stdexcept>
#include <optional>

namespace {

[[noreturn]] void RefuseOption(const std::string& option, const std::string& text,
                               const std::string& why)
{
    throw CliError(kExitRefused, option + " " + text + ": " + why);
}

// A number of the option, read by the input rules, above 0.
double ReadSize(const std::string& option, const std::string& text)
{
    const FieldResult<double> size = ReadSolidSize(text);
    if (!size)
        RefuseOption(option, text, size.message);
    return *size.value;
}

std::optional<double> ReadOptionalSize(const std::string& option, const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return ReadSize(option, text);
}

ThicknessTaper ReadThickness(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        RefuseOption("--thickness", text,
                     "expected ROOT:TIP in percent of the chord, such as 12:8.");
    ThicknessTaper taper;
    taper.root = ReadSize("--thickness", text.substr(0, colon)) / 100.0;
    taper.tip = ReadSize("--thickness", text.substr(colon + 1)) / 100.0;
    for (double ratio : {taper.root, taper.tip})
        if (const auto refused = WhyThicknessRefused(ratio))
            RefuseOption("--thickness", text, *refused);
    return taper;
}

BladeSectionShape ReadSection(const std::string& text)
{
    if (const auto refused = WhySectionEntryRefused(text))
        RefuseOption("--section", text, *refused);
    try {
        return ReadSectionEntry(text);
    } catch (const Refusal& error) {
        throw CliError(kExitFailure, "cannot read the section: " + std::string(error.what()));
    }
}

}  // namespace

ExitStatus SolidCommand(const SolidArguments& arguments)
{
    const std::optional<SolidFileFormat> format = SolidFileFormatFor(arguments.outputPath);
    if (!format)
        RefuseOption("-o", arguments.outputPath,
                     "the file's extension picks the format: .stl or .step (.stp).");
    const BladeChoice choice = ReadBladeChoice(arguments.blade);
    RefuseLimitsWithoutOptimum(arguments.buildable, choice);
    const OptimumOptions optimum = ReadOptimumOptions(arguments.buildable);
    if (arguments.rotation != "right" && arguments.rotation != "left")
        RefuseOption("--rotation", arguments.rotation, "expected right or left.");

    SolidOptions options;
    options.rotation =
        arguments.rotation == "left" ? BladeRotation::left : BladeRotation::right;
    if (!arguments.thickness.empty())
        options.thickness = ReadThickness(arguments.thickness);
    options.hubDiameter = ReadOptionalSize("--hub-diameter", arguments.hubDiameter);
    options.hubThickness = ReadOptionalSize("--hub-thickness", arguments.hubThickness);
    options.shaftDiameter = ReadOptionalSize("--shaft", arguments.shaft);
    double tolerance = kDefaultMeshTolerance;
    if (!arguments.tolerance.empty()) {
        const FieldResult<double> read = ReadMeshTolerance(arguments.tolerance);
        if (!read)
            RefuseOption("--tolerance", arguments.tolerance, read.message);
        tolerance = *read.value;
    }
    options.section = ReadSection(arguments.section);
    // The solid keeps the least thickness the buildable optimum was widened
    // for, and the taper from the hub radius its strength was judged with.
    if (optimum.limits) {
        options.minThickness = optimum.limits->minThickness * 1000.0;
        options.taperFrom = optimum.hubRadius * 1000.0;
    }

    const auto document = OpenCase(arguments.casePath);
    try {
        const PropellerOrder order{choice == BladeChoice::Optimum
                                       ? OptimumBladeDescription(*document, OptimumToWrite("solid", *document, optimum))
                                       : DesignedBlade(*document),
                                   document->m_case.m_numBlades, options};
        // Refused before the kernel starts: a model beyond the memory limit.
        const std::optional<double> meshTolerance =
            *format == SolidFileFormat::stl ? std::optional<double>(tolerance) : std::nullopt;
        if (const std::optional<std::string> tooLarge = WhySolidTooLarge(order, meshTolerance))
            throw CSolidModelError(*tooLarge);
        try {
            if (WritePropellerFile(order, *format, tolerance, arguments.outputPath))
                NoteSplitHardLinks(arguments.outputPath);
        } catch (const CSolidModelError&) {
            throw;
        } catch (const Refusal& error) {
            throw CliError(kExitFailure,
                           "cannot write " + arguments.outputPath + ": " + error.what());
        }
    } catch (const CSolidModelError& error) {
        throw CliError(kExitFailure, "cannot make the solid model: " + std::string(error.what()));
    }
    if (choice == BladeChoice::Design)
        WarnAboutStrength(
            "solid", [&] { return DesignedBladeToJudge(*document, options); },
            MaterialNamed("PLA"), kDefaultSafetyFactor);
    return kExitSuccess;
}
