#pragma once

#include "sections/SectionPoint.h"
#include "sections/SectionShape.h"

#include <vector>

// The outline of a blade section in chords, in the order of a coordinates
// file, at the given thickness ratio (NACA sections; a coordinates file's
// section keeps its own). Every outline of one shape has the same number of
// points, so that the sections of a blade match point by point.
std::vector<SectionPoint> SectionOutline(const BladeSectionShape& section, double thicknessRatio);
