#include "cli/PropellerOptions.h"

#include "bladefiles/BladeGeometry.h"
#include "document/TavrinDoc.h"
#include "export/NamedSectionsNote.h"
#include "export/PerformanceCsv.h"
#include "input/EntryLength.h"
#include "input/FieldText.h"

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
    if (o.FromFile() && o.polarPaths.empty())
        throw CliError(kExitRefused, "--geometry needs the blade's sections: --polar FILE, "
                                     "once for each polar.");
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

AnalysedPropeller PropellerOf(const PropellerOptions& o, const CTavrinDoc* document,
                              const AnalysisAir& air, bool airGiven, double maxLift,
                              const char* command)
{
    if (o.FromFile()) {
        const BladeOptions blade = ReadBladeOptions(o);
        const BladeGeometry geometry = ReadBladeGeometry(o.geometryPath, blade.diameter);
        if (const std::string note = NamedSectionsNote(geometry); !note.empty())
            std::fprintf(stderr, "tavra-cli %s: note: %s\n", command, note.c_str());
        const std::vector<Polar> polars = ReadPolarFiles(o.polarPaths);
        return ImportedPropeller(geometry, blade.blades, blade.hub, polars, air);
    }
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
    return propeller;
}
