#pragma once

#include "analysis/AnalysedPropeller.h"
#include "analysis/ImportedPropeller.h"
#include "bladefiles/Polar.h"
#include "cli/CliCommands.h"
#include "optimum/OptimumBlade.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CTavrinDoc;

// The blade a command works on, as its options give it: the case's designed
// blade, its optimum blade (--blade optimum), or a blade from --geometry with
// --diameter (mm), --blades, --hub (mm), and its sections: --polar files, or
// a section for the whole blade (--section NAME|FILE), sections along the
// span (--sections FILE) or the geometry file's own (--sections-from-geometry),
// their polars shipped, cached or computed. Empty texts mean "not given".
struct PropellerOptions {
    std::string geometryPath;
    std::string diameter;
    std::string blades;
    std::string hub;
    std::vector<std::string> polarPaths;
    BladeChoice blade = BladeChoice::Design;
    OptimumOptions optimum;  // the buildable optimum's limits, with --blade optimum
    std::string section;        // --section NAME|FILE
    std::string sectionsPath;   // --sections FILE
    bool sectionsFromGeometry = false;

    bool FromFile() const { return !geometryPath.empty(); }
    bool NamesSections() const
    {
        return !section.empty() || !sectionsPath.empty() || sectionsFromGeometry;
    }
};

// A number option's value, none when not given; CliError (status 2) naming
// the option for a text the input rules refuse.
std::optional<double> NumberOf(std::string_view option, const std::string& text);

// A FROM:TO:STEP option's values, none when not given; CliError likewise.
std::optional<std::vector<double>> ValuesOf(std::string_view option, const std::string& text);

// CliError (status 2) naming the option when one of its values is above the
// largest, in the unit given ("--speed 0:400:100: must be at most 300 m/s.").
void RefuseAbove(const std::optional<std::vector<double>>& values, std::string_view option,
                 const std::string& text, double largest, std::string_view unit);

// CliError (status 2) for options that do not go together: --diameter,
// --blades or --hub without --geometry, --geometry without its sections,
// more than one of --polar, --section, --sections and
// --sections-from-geometry, --sections-from-geometry without --geometry,
// --blade with --geometry.
void CheckPropellerOptions(const PropellerOptions& options);

// The blade file's geometry options, checked together.
struct BladeOptions {
    double diameter;  // m
    std::uint32_t blades;
    std::optional<double> hub;  // m
};
BladeOptions ReadBladeOptions(const PropellerOptions& options);

std::vector<Polar> ReadPolarFiles(const std::vector<std::string>& paths);

// The polars of a --section entry, where one set of polars is taken (the
// optimum blade's design): shipped, cached or computed, with a note on the
// standard error saying which and a warning for each thin polar. CliError
// with the reason: status 2 for an entry that is no section, 1 when the
// polars cannot be had.
std::vector<Polar> PolarsOfSectionEntry(const std::string& entry, const char* command);

// The propeller of the options: a blade file's in `air`, or the document's
// chosen blade (the case's own air unless `airGiven`, then `air`), with the
// polars in place of the design's section where given. A geometry file that
// names its sections gets a note on the standard error. Throws what the
// readers and the analysis throw (BladeFileError, Refusal).
AnalysedPropeller PropellerOf(const PropellerOptions& options, const CTavrinDoc* document,
                              const AnalysisAir& air, bool airGiven, double maxLift,
                              const char* command);
