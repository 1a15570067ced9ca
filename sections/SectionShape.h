#pragma once

#include "sections/CoordinatesFile.h"
#include "sections/NacaSection.h"

#include <string>
#include <variant>

// The shape of a blade section: a NACA section from its formula, or the
// points of a coordinates file.
using BladeSectionShape = std::variant<NacaFourDigit, SectionCoordinates, NacaFiveDigit>;

// "NACA 4412", "NACA 23012", or the name line of the coordinates file.
std::string SectionTitle(const BladeSectionShape& section);

// The thickness of the shape as it comes, in chords: a NACA section's XX,
// a coordinates file's measured (ThicknessRatio).
double OwnThicknessRatio(const BladeSectionShape& section);
