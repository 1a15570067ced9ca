#pragma once

#include <optional>
#include "sections/SectionPoint.h"

#include <string>
#include <vector>

class CPropellerSolid;
class TopoDS_Shape;

// Measurements on a finished propeller solid (the first blade along +x).

// The first blade's section in the plane x = radius: the angle (deg) against
// the plane of rotation of its chord line, the chord line taken as a
// builder would lay a rule across the section: from the middle of the
// trailing edge to the point of the leading edge farthest from it. Only the
// cut within window mm of the blade's reference line counts, and of it the
// loop around that line, so neighbouring blades and the hub stay out of it;
// its longest straight extent tells whether that loop is the section alone
// or merged with a neighbour's. leadingSide is +1 where the leading edge
// lies towards +y (a right-hand blade), -1 towards -y. Empty when the plane
// meets nothing there.
struct MeasuredChord {
    double angle = 0.0;   // deg
    double length = 0.0;  // mm, the loop's longest extent
};
std::optional<MeasuredChord> MeasuredChordLine(const TopoDS_Shape& shape, double radius,
                                               double window, double leadingSide);

// The same line's angle in a section's own outline (0 where the farthest
// point is the leading edge at (0, 0)): what the measured angle exceeds the
// blade angle by, for a cambered section whose nose reaches ahead of (0, 0).
double OutlineChordLineAngle(const std::vector<SectionPoint>& outline);

// How far the solid reaches along the axis (mm), from its exact surfaces.
struct AxialExtent {
    double back = 0.0;   // the least z
    double front = 0.0;  // the greatest z
};
AxialExtent AxialExtentOf(const TopoDS_Shape& shape);

// Twice the largest distance from the axis of any vertex of the solid's mesh.
double MeshDiameter(const CPropellerSolid& solid, double tolerance);

// A STEP file as the kernel reads it back: its solids and their volume.
struct StepReadBack {
    int solids = 0;
    bool valid = false;
    double volume = 0.0;  // mm^3
};
StepReadBack ReadStepBack(const std::string& path);
