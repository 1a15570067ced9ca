#pragma once

#include "sections/SectionShape.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The sections shipped with Tavra, those small propellers are made of: their
// coordinates (sections/library, sources stated there) and their polars
// computed once with XFOIL (sections/library/polars).
struct LibrarySection {
    std::string_view key;    // the name as it is looked up: lower case, no blanks or dashes
    std::string_view title;  // the name shown
    std::string_view file;   // the coordinates file in the library; empty for a NACA section
    std::string_view naca;   // the NACA name the section is, where it is one
};

std::span<const LibrarySection> SectionLibrary();

// "Clark Y", "CLARK-Y", "clarky", "MH 32", "APC12" alike: lower case, without
// blanks, dashes, underscores and dots.
std::string SectionKey(std::string_view name);

// The library section of that name (SectionKey), or empty.
const LibrarySection* FindLibrarySection(std::string_view name);

// Its shape: the NACA section, or the coordinates file read (Refusal when
// the library's folder is missing, naming it).
BladeSectionShape LibrarySectionShape(const LibrarySection& section);

// Where the library lies: the source tree's folder where the program was
// built from one that is still there, else the installed folder.
std::filesystem::path SectionLibraryFolder();
