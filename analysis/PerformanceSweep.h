#pragma once

#include "analysis/AnalysedPropeller.h"
#include "analysis/OperatingPoint.h"

#include <cstddef>
#include <span>
#include <vector>

// One point of a sweep, with the aircraft's drag at its airspeed, so that the
// speed where thrust equals drag can be read off.
struct SweepPoint {
    PerformancePoint performance;
    double aircraftDrag = 0.0;  // N, dynamic pressure x drag area at the point's airspeed
};

// The aircraft's drag at an airspeed (m/s): V x V x rho x 0.5 x drag area, in
// the order the case computes its dynamic pressure, so that at the design
// airspeed it is the case's drag to the last bit.
double AircraftDrag(const AnalysedPropeller& propeller, double airspeed);

// `count` values from `from` to `to`, evenly spaced, the last exactly `to`;
// one value is `from` alone. Throws Refusal for a count of 0 or
// ends that are not finite.
std::vector<double> EvenlySpaced(double from, double to, std::size_t count);

// Analyze at each airspeed, at one engine speed; and at each engine speed, at
// one airspeed. Throw as Analyze does.
std::vector<SweepPoint> SweepAirspeeds(const AnalysedPropeller& propeller,
                                       std::span<const double> airspeeds, double engineSpeed);
std::vector<SweepPoint> SweepEngineSpeeds(const AnalysedPropeller& propeller, double airspeed,
                                          std::span<const double> engineSpeeds);

// The standard sweeps, `count` points each: airspeed from 0 (static thrust) to
// 1.5 times the design airspeed at the design engine speed; engine speed from
// half to 1.5 times the design engine speed at the design airspeed.
// The standard counts put the design point on both sweeps (point 20 of the
// airspeeds, point 10 of the engine speeds) at steps of 5 % of the design.
std::vector<SweepPoint> DesignAirspeedSweep(const AnalysedPropeller& propeller, std::size_t count);
std::vector<SweepPoint> DesignEngineSpeedSweep(const AnalysedPropeller& propeller,
                                               std::size_t count);
inline constexpr std::size_t kDesignAirspeedSweepPoints = 31;
inline constexpr std::size_t kDesignEngineSpeedSweepPoints = 21;
