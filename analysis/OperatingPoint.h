#pragma once

#include "analysis/AnalysedPropeller.h"
#include "analysis/AnalysisWarnings.h"
#include "analysis/StationSolver.h"

#include <optional>
#include <vector>

// How the propeller performs at one airspeed and engine speed.
struct PerformancePoint {
    double airspeed = 0.0;           // m/s, V
    double engineSpeed = 0.0;        // rev/s, n
    double thrust = 0.0;             // N, T
    double torque = 0.0;             // N m, Q
    double power = 0.0;              // W, P = 2 pi n Q
    std::optional<double> efficiency;  // T V / P; none while the propeller absorbs no power
    double thrustCoefficient = 0.0;  // CT = T / (rho n^2 D^4)
    double powerCoefficient = 0.0;   // CP = P / (rho n^3 D^5)
    double advanceRatio = 0.0;       // J = V / (n D)
    std::vector<StationPerformance> stations;  // one per blade section, hub to tip
    PointWarnings warnings;          // what the figures should be read with

    // Every station's inflow equation was solved to its tolerance, and the
    // figures are finite numbers.
    bool AllConverged() const;
};

// Analyses the propeller at an airspeed (m/s, finite, 0 or more) and an engine
// speed (rev/s, finite, above 0): solves every section (StationSolver.h) and
// integrates its loads per unit span over the radius:
//  - from the hub radius to the first section, that section's loads;
//  - between sections, the trapezoidal rule; a section at the same radius as
//    the one before it adds nothing;
//  - at the tip radius the load is zero (Prandtl's factor vanishes there);
//    from the last section inboard of the tip it falls to zero as the square
//    root of the distance to the tip, as that factor does, which adds 2/3 of
//    the section's load times the distance; sections at the tip add nothing.
// Throws Refusal, with a sentence for the user, for an
// operating point outside those ranges or a propeller that CheckAnalysable
// refuses.
PerformancePoint Analyze(const AnalysedPropeller& propeller, double airspeed, double engineSpeed);
