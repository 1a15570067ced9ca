#pragma once

#include "sections/SectionPoint.h"

#include <span>
#include <vector>

// A point of a section in its principal axes, chords from the centroid.
struct FibrePoint {
    double a = 0.0;
    double b = 0.0;
};

// The area properties of a section's outline at a chord of 1, taken as the
// polygon through its points (closed from the last point to the first). A
// section of chord c has c^2 times the area, c times every length and c^4
// times every second moment.
//
// Axes: u along the chord towards the trailing edge, v across it towards the
// upper side, both through the centroid; a and b are the principal axes, a
// turned from u by principalAngle towards v and b across it, a the one along
// which the area spreads most (integral of a^2 dA the larger). The section
// bends most easily about a (flapwise, resisted by the integral of b^2 dA).
struct SectionProperties {
    double area = 0.0;            // chord^2
    double centroidX = 0.0;       // chords from the leading edge, along the chord
    double centroidY = 0.0;       // chords above the chord line
    double secondMomentU = 0.0;   // chord^4, integral of u^2 dA (edgewise stiffness)
    double secondMomentV = 0.0;   // chord^4, integral of v^2 dA (flapwise stiffness)
    double productMoment = 0.0;   // chord^4, integral of u v dA
    double principalAngle = 0.0;  // rad, from u to a, towards v
    double secondMomentA = 0.0;   // chord^4, integral of a^2 dA: the larger
    double secondMomentB = 0.0;   // chord^4, integral of b^2 dA: the smaller
    double extremeA = 0.0;        // chords, the largest |a| of the outline (edgewise extreme fibre)
    double extremeB = 0.0;        // chords, the largest |b| (flapwise extreme fibre)
    double thickness = 0.0;       // chords, the largest distance across the chord line
                                  // between the upper and the lower side at one x
    // The outline's points: a linear stress over the section is largest at
    // one of them.
    std::vector<FibrePoint> fibres;
};

// The properties of an outline given in the order of a coordinates file
// (from the trailing edge over the upper side to the leading edge and back
// along the lower side). Throws Refusal for an outline of fewer than three
// points, a point that is not a finite number, or one that encloses no area.
SectionProperties PropertiesOfOutline(std::span<const SectionPoint> outline);
