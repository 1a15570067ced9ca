#pragma once

#include "sections/SectionShape.h"

#include <string>
#include <string_view>

// A section as a builder names it on a command line, in a dialog or in a
// sections file: a NACA four- or five-digit name ("naca4412", "NACA23012"),
// a section of the library by its name ("clarky", "E63", "MH 32"), or a
// coordinates file (Selig or Lednicer format). Throws Refusal with a sentence
// for the user: for an empty entry, one that begins as a NACA name and is not
// one, and a file that cannot be read (the coordinates file's own message).
BladeSectionShape ReadSectionEntry(std::string_view entry);

// The sentence that lists what an entry may be, for a front end's help.
std::string SectionEntryHelp();
