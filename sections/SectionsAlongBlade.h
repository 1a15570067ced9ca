#pragma once

#include "bladefiles/BladeGeometry.h"
#include "sections/SectionOutline.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A section a builder names for a blade from a radius on; the blade turns
// from one into the next between their radii.
struct SectionAtRadius {
    double radius = 0.0;  // m, from the axis
    SectionChoice section;
};

// A sections file: CSV with the header "radius_mm,section" or
// "radius_mm,section,thickness_ratio", then one row a section: its radius
// (mm), its entry (ReadSectionEntry; a coordinates file named relative to
// the sections file's folder) and, where given, the thickness ratio it is
// made to (in chords). Rows at increasing radii. Throws Refusal naming the
// file and the line for anything else.
std::vector<SectionAtRadius> ReadSectionsFile(const std::filesystem::path& file);
std::vector<SectionAtRadius> ParseSectionsText(std::string_view text,
                                               const std::filesystem::path& file);

// The sections a maker's geometry file names (its AIRFOIL SECTIONS), each a
// library section by its name, at the thickness ratio of the file's table
// averaged over the stations, each weighted by the share of its coefficients
// the section gives (the blend between named sections the analysis makes)
// and by r^2 c, where a station's thrust comes from. Where the table has no
// thickness ratios, each section keeps its own. Throws Refusal when the file names no
// sections, or names one the library does not have.
std::vector<SectionAtRadius> SectionsFromGeometry(const BladeGeometry& geometry);

// "E63 at 4.45 % at 124.5 mm, NACA 4412 at 9.31 % at 127.0 mm" (the blade
// blends between them, each alone beyond), or "NACA 4412" for one section.
std::string SectionsText(const std::vector<SectionAtRadius>& sections);
