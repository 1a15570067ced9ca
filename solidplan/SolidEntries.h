#pragma once

#include "input/FieldText.h"

#include <optional>
#include <string>
#include <string_view>

// The entries of the solid model's options as `tavra-cli solid` and the
// export's options dialog read them, so that both refuse the same texts with
// the same sentence; each front end puts its option's or field's name before
// it.

// The smallest and largest tolerance of the STL, mm: finer would take
// minutes and make huge files, coarser would no longer be a propeller.
inline constexpr DoubleRange kMeshToleranceRange{0.001, 5.0};

// A size above 0 (mm, or a thickness in percent of the chord), by the input
// rules: "Please enter at most 31 characters.", "Please enter a number." or
// "Please enter a number above 0.".
FieldResult<double> ReadSolidSize(std::string_view text);

// A section's thickness ratio (in chords, percent / 100.0) the model can
// have: "a thickness is at most 50 percent of the chord." above 0.5.
std::optional<std::string> WhyThicknessRefused(double ratio);

// The STL's tolerance, mm: a size, and "Please enter a number between 0.001
// and 5." outside kMeshToleranceRange.
FieldResult<double> ReadMeshTolerance(std::string_view text);

// The section entry that is neither a NACA name, a library section's name
// nor a coordinates file's name: an empty one, or one that begins as a NACA
// name but is not one ("naca44"), which a file would hardly be called.
// "expected " + SectionEntryHelp() + "."; empty for an entry that is a NACA
// name or a library section, or may be a file (ReadSectionEntry reads it).
std::optional<std::string> WhySectionEntryRefused(std::string_view text);
