#pragma once

#include "drawing/Drawing.h"
#include "drawing/DrawingBounds.h"

#include <vector>

// The parts of a polyline that lie inside box (points on its edge count as
// inside), with the line's stroke, style and role. A line wholly inside comes
// back unchanged, closed or not; a cut closed line comes back as open pieces,
// the one through its first point in one piece.
std::vector<DrawPolyline> ClipPolyline(const DrawPolyline& line, const DrawBox& box);
