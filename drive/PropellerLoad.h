#pragma once

#include "analysis/AnalysisWarnings.h"

#include <functional>

struct AnalysedPropeller;

// What the propeller asks of the drive at one airspeed and engine speed.
struct LoadPoint {
    double thrust = 0.0;  // N
    double torque = 0.0;  // N m
    PointWarnings warnings;  // of the analysis that gave the figures
};

// A propeller as the drive sees it: its thrust and torque at any airspeed
// (m/s) and engine speed (rev/s), and the aircraft's drag (N) at an airspeed.
struct PropellerLoad {
    std::function<LoadPoint(double airspeed, double engineSpeed)> at;
    std::function<double(double airspeed)> drag;
};

// Any blade Tavra analyses (the report's, the optimum, an imported one with
// polars), by the off-design analysis. The propeller is copied.
PropellerLoad LoadOf(const AnalysedPropeller& propeller);
