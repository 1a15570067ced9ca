#pragma once

#include "sections/SectionPoint.h"

#include <string>
#include <vector>

// The conditions of one polar.
struct PolarConditions {
    double reynolds = 100e3;  // chord Reynolds number
    double mach = 0.0;
    double ncrit = 9.0;       // e^N transition criterion: 9 for a clean wind tunnel
};

// The angles a polar is computed at, deg: from kPolarLowestAngle to
// kPolarHighestAngle in steps of kPolarAngleStep.
inline constexpr double kPolarLowestAngle = -10.0;
inline constexpr double kPolarHighestAngle = 20.0;
inline constexpr double kPolarAngleStep = 0.5;

struct XfoilPolar {
    std::string text;         // XFOIL's polar file, its converged points in increasing angle
    int converged = 0;        // rows of the polar
    int unconverged = 0;      // angles XFOIL did not converge at, left out
};

// The polar of a section computed with XFOIL (Debian's xfoil, or the program
// TAVRA_XFOIL names) at the conditions: its outline (in the order of a
// coordinates file) repanelled by XFOIL, the boundary layer at Ncrit on both
// sides, 50 iterations a point. The sequence is the robust one: 0 degrees
// first (near zero lift), then upward in angle to kPolarHighestAngle, each
// point starting from the last one's boundary layer; then again from 0, with
// the boundary layer initialised afresh, downward to kPolarLowestAngle.
// The sweeps run at once in three processes (the upper half of the upward
// one gets to its first angle in steps of 2 degrees). An angle that did not
// converge is tried again once, the boundary layer initialised afresh and
// approached from the converged angle next to it toward 0; what still
// does not converge is left out and counted.
//
// A sweep still running after 20 s, a retry after 5 s, is ended (XFOIL can
// loop for ever far in the stall); the angles it did not reach count as not
// converged (a section XFOIL cannot solve at that Reynolds number gives a
// polar of no rows). Throws Refusal when XFOIL is not there ("computing
// polars needs XFOIL ...") or writes no polar file at all (the end of its
// output is in the message).
XfoilPolar RunXfoilPolar(const std::vector<SectionPoint>& outline, const std::string& name,
                         const PolarConditions& conditions);

// The XFOIL program used: TAVRA_XFOIL where that is set, else xfoil on the
// PATH; empty when there is none.
std::string XfoilProgram();
