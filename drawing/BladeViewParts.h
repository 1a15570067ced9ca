#pragma once

#include "drawing/Drawing.h"

#include <vector>

// One station of a blade view: its radius and the width the view shows there.
struct ViewStation {
    int number = 0;
    double radius = 0.0;  // mm
    double width = 0.0;   // mm, not negative
};

// Sheet x of the first radius of a blade view's part.
inline constexpr double kViewRadiusOrigin = 3.0;

// A piece of a blade view: the radii it covers and its drawing.
struct BladeViewPart {
    DrawingSheet sheet;
    double fromRadius = 0.0;  // mm
    double toRadius = 0.0;    // mm
};

// The least height of a part of a blade view, however thin the blade.
double BladeViewPartMinHeight();

// How many parts of at most maxWidth mm a view from the axis to tipRadius
// needs, as a double so that an absurd blade can be refused before it is cut.
double BladeViewPartCount(double tipRadius, double maxWidth);

// A blade view at full size against the radius, in BladeViewPartCount parts
// of equal radius range, each at most maxWidth wide and only as tall as its
// own widths need. Each station's width is laid across a straight reference
// line, fractionAhead of it above the line (the leading edge up) and the
// rest below; the outline joins the stations' ends and is cut straight where
// a part ends. Each station is marked once, in the part whose range holds it
// (a station on a cut in the part that begins there), by a line of markRole
// across its whole width, and numbered above it where the numbers have room.
// The first part marks the axis of rotation; cuts between parts are dashed.
std::vector<BladeViewPart> BladeViewParts(const std::vector<ViewStation>& stations,
                                          double tipRadius, double fractionAhead,
                                          DrawingRole markRole, double maxWidth);
