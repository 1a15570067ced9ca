#pragma once

#include "analysis/AnalysisWarnings.h"
#include "analysis/PerformanceSweep.h"

#include <cstddef>
#include <vector>

// The charts propeller makers publish: the thrust and power coefficients and
// the efficiency against the advance ratio at one engine speed, and the
// static thrust and power against engine speed.
struct MakerCharts {
    double engineSpeed = 0.0;                   // rev/s of the advance-ratio sweep
    std::vector<SweepPoint> advanceRatioSweep;  // J from 0 to the charts' end, at engineSpeed
    std::vector<SweepPoint> staticSweep;        // at rest, kStaticChartFrom to kStaticChartTo x engineSpeed
};

inline constexpr std::size_t kAdvanceRatioChartPoints = 41;
inline constexpr std::size_t kStaticChartPoints = 21;
inline constexpr double kStaticChartFrom = 0.25;
inline constexpr double kStaticChartTo = 1.5;

// The blade's geometric pitch over its diameter at three quarters of the tip
// radius (2 pi r tan(blade angle) / D, the blade angle interpolated linearly
// between the sections; the nearest end section's outside them), the figure
// a propeller's name gives ("10x7": 0.7).
double PitchRatio(const AnalysedPropeller& propeller);

// Where the charts' advance ratio ends: past zero thrust, which lies near or a
// little beyond the pitch ratio, at 1.6 x the pitch ratio (0.5 at least), and
// at least 1.5 x the design's advance ratio when the propeller has a design
// point.
double AdvanceRatioChartEnd(const AnalysedPropeller& propeller);

// Both sweeps at an engine speed (rev/s, above 0), the advance ratio from 0 to
// `toAdvanceRatio` (above 0). Throws Refusal as Analyze does, or
// for a range that is not finite and positive.
MakerCharts MakeMakerCharts(const AnalysedPropeller& propeller, double engineSpeed,
                            double toAdvanceRatio);

// Static thrust (N) and power (W) from measured coefficients at an engine
// speed in rev/min, for the air density and the diameter (m) of the chart:
// T = CT rho n^2 D^4, P = CP rho n^3 D^5 with n in rev/s.
double StaticThrustFromCoefficient(double thrustCoefficient, double rpm, double density,
                                   double diameter);
double StaticPowerFromCoefficient(double powerCoefficient, double rpm, double density,
                                  double diameter);

// The charts' warnings at worst: of each kind the most stations any of their
// points has, and the highest tip Mach number.
PointWarnings ChartWarnings(const MakerCharts& charts);
