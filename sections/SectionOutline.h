#pragma once

#include "sections/SectionPoint.h"
#include "sections/SectionShape.h"

#include <optional>
#include <string>
#include <vector>

// The outline of a blade section in chords, in the order of a coordinates
// file, at the given thickness ratio (NACA sections; a coordinates file's
// section keeps its own). Every outline of one shape has the same number of
// points, so that the sections of a blade match point by point.
std::vector<SectionPoint> SectionOutline(const BladeSectionShape& section, double thicknessRatio);

// A section as a builder names it: its shape and the thickness ratio it is
// made to (empty: the shape's own).
struct SectionChoice {
    BladeSectionShape shape;
    std::optional<double> thicknessRatio;
};

// "E63", "E63 at 4.45 %": the shape's title and the thickness it is made to,
// where that is not its own.
std::string SectionChoiceTitle(const SectionChoice& section);

// Its outline in chords, for the polars: a NACA section from its formula at
// the thickness (pointsPerSide a side), a coordinates file's points scaled
// to it about their mean line.
std::vector<SectionPoint> SectionChoiceOutline(const SectionChoice& section, int pointsPerSide);
