#pragma once

#include "sections/SectionPoint.h"

#include <vector>

// The thickness of an outline in chords (in the order of a coordinates
// file): the largest distance from the upper to the lower side at one x,
// each side taken linearly between its points.
double ThicknessRatio(const std::vector<SectionPoint>& outline);

// The outline with its thickness scaled to the given ratio about its mean
// line (the middle of the two sides at each x), the mean line unchanged:
// how a maker scales one section to the thickness a station needs.
std::vector<SectionPoint> ScaledToThickness(const std::vector<SectionPoint>& outline,
                                            double thicknessRatio);
