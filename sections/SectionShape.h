#pragma once

#include "sections/CoordinatesFile.h"
#include "sections/NacaSection.h"

#include <string>
#include <variant>

// The shape of a blade section: a NACA section from its formula, or the
// points of a coordinates file.
using BladeSectionShape = std::variant<NacaFourDigit, SectionCoordinates>;

// "NACA 4412", or the name line of the coordinates file.
std::string SectionTitle(const BladeSectionShape& section);
