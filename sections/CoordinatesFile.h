#pragma once

#include "sections/SectionPoint.h"

#include <string>
#include <string_view>
#include <vector>

// A section read from a coordinates file in the Selig format (a name line,
// then one "x y" pair a line from the trailing edge over the upper side to
// the leading edge and back along the lower side) or in the Lednicer format
// (a name line, a line of the two sides' point counts "NU. NL.", then the
// upper and the lower side, each from the leading edge to the trailing edge),
// held in the Selig order. The points are scaled and
// moved so that the leading edge (smallest x) is at 0 and the trailing edge
// at 1; a closed trailing edge (first point = last point) stays closed.
struct SectionCoordinates {
    std::string name;
    std::vector<SectionPoint> points;
};

// Throws Refusal naming the file, and the line where there is one
// ("wing.dat, line 4: ..."; the line's bytes shown as text/ShownText.h shows
// them), when it cannot be read, a line is not two numbers, a point repeats
// the one before it, there are fewer than 3 points on a side, the points
// enclose no area, or they do not run in that order.
SectionCoordinates ReadCoordinatesFile(const std::string& path);

// The same from the file's bytes; path names it in the messages.
SectionCoordinates ParseCoordinatesText(std::string_view text, const std::string& path);
