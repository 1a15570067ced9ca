#pragma once

#include "analysis/AnalysedPropeller.h"

#include <optional>

// How one blade section performs at one operating point.
struct StationPerformance {
    double radius = 0.0;            // m
    double inflowAngle = 0.0;       // rad, phi, from the plane of rotation, induced flow included
    double angleOfAttack = 0.0;     // rad, from the section's reference line: blade angle - phi
    double liftCoefficient = 0.0;
    double dragCoefficient = 0.0;
    double mach = 0.0;              // of sqrt(V^2 + (omega r)^2), as the design takes it
    double tipLossFactor = 0.0;     // Prandtl's F at phi
    double thrustPerSpan = 0.0;     // N/m, all blades together
    double torquePerSpan = 0.0;     // N m/m, all blades together
    bool atTip = false;             // at the tip radius, where the blade carries no load
    bool atHub = false;             // at the hub radius with hub loss: no load either
    double reynolds = 0.0;          // with polars: chord x resultant speed / kinematic viscosity
    ReynoldsRange reynoldsRange = ReynoldsRange::Inside;  // against the polars' range
    bool converged = false;         // the inflow equation was solved to its tolerance
};

// The same with the flow at the disc, from which the loads follow.
struct StationFlow {
    StationPerformance performance;
    double axialVelocity = 0.0;       // m/s through the disc, V + u; 0 at the tip
    double tangentialVelocity = 0.0;  // m/s relative to the blade, omega r - v; 0 at the tip
};

// Tolerance on the inflow angle (rad) to which every station is solved
// without polars (with polars, to 1e-7: their tables leave more uncertain).
inline constexpr double kInflowAngleTolerance = 1e-9;

// Solves blade-element and momentum theory at one section: one equation in
// the inflow angle phi (after Ning, 2014), bracketed and solved with the
// TOMS 748 root finder, so it converges wherever the bracket holds:
//  - in flight (airspeed > 0): sin(phi)/(1 + a) = (V/(omega r)) cos(phi)/(1 - a')
//    with the axial and swirl inductions a, a' that momentum gives for the
//    section's loads at phi (with Prandtl's tip loss, and Buhl's correction for
//    a windmilling annulus beyond a = -0.4); phi between 0 and 180 degrees;
//  - static (airspeed 0): 4 F sin(phi)|sin(phi)| = solidity x normal-force
//    coefficient, the momentum balance of an annulus at rest; phi between -90
//    and 90 degrees.
// A section at the tip radius (within 1e-9 of it) carries no load: Prandtl's
// factor is zero there; it is reported at the inflow where its lift vanishes.
// angularSpeed is in rad/s and must be above 0; airspeed 0 or more. A guess
// only saves work: the bracket is sought around it first, in steps growing
// fourfold from `step`, and the usual way if none is near.
// With polars, speedRatio (resultant speed over helix speed, 0 when unknown)
// guesses the Reynolds number the station settles at.
struct InflowGuess {
    double angle = 0.0;  // rad
    double step = 0.0;   // rad, above 0: about the guess's expected error
    double speedRatio = 0.0;
};
StationFlow SolveStation(const AnalysedPropeller& propeller, const BladeSection& section,
                         double airspeed, double angularSpeed,
                         std::optional<InflowGuess> guess = std::nullopt);
