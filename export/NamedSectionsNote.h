#pragma once

#include <string>

struct BladeGeometry;

// What a geometry file says of the blade's sections, as one sentence for a
// user choosing polars, e.g. "The geometry file names the blade's sections:
// E63 out to 124.5 mm and APC12 from 127.0 mm outward, blended between
// them; the analysis takes the polars given for all of the blade." Empty
// when it names none.
std::string NamedSectionsNote(const BladeGeometry& geometry);
