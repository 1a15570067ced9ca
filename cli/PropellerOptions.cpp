#include "cli/PropellerOptions.h"

#include "analysis/NamedSections.h"
#include "bladefiles/BladeGeometry.h"
#include "document/TavrinDoc.h"
#include "export/NamedSectionsNote.h"
#include "export/PerformanceCsv.h"
#include "input/EntryLength.h"
#include "input/FieldText.h"
#include "sections/SectionEntry.h"
#include "text/Refusal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

std::optional<std::vector<double>> ValuesOf(std::string_view option, const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    ValueListResult read = ReadValueList(option, text);
    if (!read.values)
        throw CliError(kExitRefused, read.message);
    return std::move(read.values);
}

std::optional<double> NumberOf(std::string_view option, const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    const std::string named = std::string(option) + " " + text + ": ";
    if (const auto tooLong = WhyEntryTooLong(text))
        throw CliError(kExitRefused, named + *tooLong);
    const std::optional<double> read = ReadDecimalNumber(text);
    if (!read || !std::isfinite(*read))
        throw CliError(kExitRefused, named + "Please enter a number.");
    return read;
}

void CheckPropellerOptions(const PropellerOptions& o)
{
    if (!o.FromFile() && (!o.diameter.empty() || !o.blades.empty() || !o.hub.empty()))
        throw CliError(kExitRefused, "--diameter, --blades and --hub go with --geometry FILE.");
    const int ways = (o.polarPaths.empty() ? 0 : 1) + (o.section.empty() ? 0 : 1) +
                     (o.sectionsPath.empty() ? 0 : 1) + (o.sectionsFromGeometry ? 1 : 0);
    if (ways > 1)
        throw CliError(kExitRefused, "--polar, --section, --sections and --sections-from-geometry "
                                     "each give the blade's sections; give one of them.");
    if (o.sectionsFromGeometry && !o.FromFile())
        throw CliError(kExitRefused, "--sections-from-geometry takes the sections a --geometry "
                                     "file names; give the file.");
    if (o.FromFile() && ways == 0)
        throw CliError(kExitRefused, "--geometry needs the blade's sections: --polar FILE, "
                                     "once for each polar, or --section, --sections or "
                                     "--sections-from-geometry.");
    if (o.FromFile() && o.blade != BladeChoice::Design)
        throw CliError(kExitRefused, "--blade chooses among the case's blades; it cannot be "
                                     "given with --geometry.");
}

BladeOptions ReadBladeOptions(const PropellerOptions& a)
{
    if (a.diameter.empty() || a.blades.empty())
        throw CliError(kExitRefused,
                       "--geometry needs --diameter MM and --blades N as well.");
    const double diameterMm = *NumberOf("--diameter", a.diameter);
    if (!(diameterMm > 0.0))
        throw CliError(kExitRefused, "--diameter " + a.diameter + ": must be more than 0 mm.");
    const double blades = *NumberOf("--blades", a.blades);
    if (!(blades >= 1.0 && blades <= 100.0) || blades != std::floor(blades))
        throw CliError(kExitRefused,
                       "--blades " + a.blades + ": must be a whole number from 1 to 100.");
    BladeOptions options{diameterMm / 1000.0, static_cast<std::uint32_t>(blades), std::nullopt};
    if (const auto hub = NumberOf("--hub", a.hub)) {
        if (!(*hub >= 0.0) || !(*hub < diameterMm * 0.5))
            throw CliError(kExitRefused, "--hub " + a.hub +
                                             ": must be from 0 mm to less than half the "
                                             "diameter.");
        options.hub = *hub / 1000.0;
    }
    return options;
}

std::vector<Polar> ReadPolarFiles(const std::vector<std::string>& paths)
{
    std::vector<std::filesystem::path> files(paths.begin(), paths.end());
    return ReadPolars(files);
}

namespace {

// The sections the options name, along the span; none with --polar.
std::vector<SectionAtRadius> NamedSectionsOf(const PropellerOptions& o, const BladeGeometry* geometry)
{
    try {
        if (!o.section.empty())
            return {{0.0, {ReadSectionEntry(o.section), std::nullopt}}};
        if (!o.sectionsPath.empty())
            return ReadSectionsFile(o.sectionsPath);
        if (o.sectionsFromGeometry && geometry != nullptr)
            return SectionsFromGeometry(*geometry);
    } catch (const Refusal& refusal) {
        const char* option = !o.section.empty()      ? "--section "
                             : !o.sectionsPath.empty() ? "--sections "
                                                       : "--sections-from-geometry: ";
        const std::string& given = !o.section.empty() ? o.section : o.sectionsPath;
        // A sections file that cannot be read or has a wrong row is a file's
        // error, as a geometry file's is.
        throw CliError(o.sectionsPath.empty() ? kExitRefused : kExitFailure,
                       std::string(option) + given + (given.empty() ? "" : ": ") + refusal.what());
    }
    return {};
}

void PrintSectionsUsed(const SectionsUsed& used, const char* command)
{
    std::fprintf(stderr, "tavra-cli %s: note: %s\n", command, used.note.c_str());
    for (const std::string& warning : used.warnings)
        std::fprintf(stderr, "tavra-cli %s: warning: %s\n", command, warning.c_str());
}

// Gives the propeller its named sections, saying which and from where.
void UseSectionsOf(AnalysedPropeller& propeller, const std::vector<SectionAtRadius>& sections,
                   const char* command)
{
    SectionsUsed used;
    try {
        used = UseNamedSections(propeller, sections);
    } catch (const Refusal& refusal) {
        throw CliError(kExitFailure, refusal.what());
    }
    PrintSectionsUsed(used, command);
}

}  // namespace

std::vector<Polar> PolarsOfSectionEntry(const std::string& entry, const char* command)
{
    PropellerOptions named;
    named.section = entry;
    const SectionChoice section = NamedSectionsOf(named, nullptr).front().section;
    SectionsUsed used;
    std::vector<Polar> polars;
    try {
        polars = PolarsOfNamedSection(section, used);
    } catch (const Refusal& refusal) {
        throw CliError(kExitFailure, refusal.what());
    }
    PrintSectionsUsed(used, command);
    return polars;
}

AnalysedPropeller PropellerOf(const PropellerOptions& o, const CTavrinDoc* document,
                              const AnalysisAir& air, bool airGiven, double maxLift,
                              const char* command)
{
    if (o.FromFile()) {
        const BladeOptions blade = ReadBladeOptions(o);
        const BladeGeometry geometry = ReadBladeGeometry(o.geometryPath, blade.diameter);
        if (!o.NamesSections()) {
            if (const std::string note = NamedSectionsNote(geometry); !note.empty())
                std::fprintf(stderr, "tavra-cli %s: note: %s\n", command, note.c_str());
            const std::vector<Polar> polars = ReadPolarFiles(o.polarPaths);
            return ImportedPropeller(geometry, blade.blades, blade.hub, polars, air);
        }
        const std::vector<SectionAtRadius> sections = NamedSectionsOf(o, &geometry);
        AnalysedPropeller propeller = ImportedBlade(geometry, blade.blades, blade.hub, air);
        UseSectionsOf(propeller, sections, command);
        return propeller;
    }
    const std::vector<SectionAtRadius> sections = NamedSectionsOf(o, nullptr);
    const std::vector<Polar> designPolars = o.blade == BladeChoice::Optimum && !o.polarPaths.empty()
                                                ? ReadPolarFiles(o.polarPaths)
                                                : std::vector<Polar>{};
    OptimumOptions optimum = o.optimum;
    optimum.maxLiftCoefficient = maxLift;
    optimum.polars = designPolars;
    AnalysedPropeller propeller =
        o.blade == BladeChoice::Optimum
            ? OptimumOf(*document, optimum).propeller
            : AnalysedDesign(document->m_case, document->m_stations,
                             document->ValidStationCount(), maxLift);
    propeller.kinematicViscosity =
        KinematicViscosityOf(document->m_case.m_inverseKinematicViscosity);
    // The case's own air to the last bit unless an option changes it.
    if (airGiven)
        SetAir(propeller, air);
    if (!o.polarPaths.empty())
        UsePolars(propeller, ReadPolarFiles(o.polarPaths));
    if (!sections.empty())
        UseSectionsOf(propeller, sections, command);
    return propeller;
}

void RefuseAbove(const std::optional<std::vector<double>>& values, std::string_view option,
                 const std::string& text, double largest, std::string_view unit)
{
    if (values && std::any_of(values->begin(), values->end(), [&](double v) { return v > largest; }))
        throw CliError(kExitRefused, std::string(option) + " " + text + ": must be at most " +
                                         FormatDoubleField(largest) + " " + std::string(unit) + ".");
}
