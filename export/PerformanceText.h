#pragma once

#include "export/DocumentPerformance.h"

#include <string>
#include <string_view>

// The sentences of the performance window, numbers written in the C locale
// whatever the process locale.

// The design check at a glance: "At the design point, 50 m/s and 400 rev/s,
// the blade gives 11.23 N of thrust against the aircraft's 11.61 N of drag:
// 0.967 times the drag, 0.38 N short." ("N to spare" above the drag.)
std::string DesignCheckText(const DesignCheck& check);

// Where thrust meets drag on each sweep, or how it stays above or below.
std::string AirspeedBalanceText(const DocumentPerformance& performance);
std::string EngineSpeedBalanceText(const DocumentPerformance& performance);

// "Read the figures with care: blades overlap near the hub (...)." from
// warnings joined by "; "; empty without warnings.
std::string ReadWithCareText(const std::string& joinedWarnings);

// Empty while every operating point converged.
std::string ConvergenceText(const DocumentPerformance& performance);

// The charts' titles.
std::string AirspeedChartTitle(double engineSpeed);  // rev/s
std::string EngineSpeedChartTitle(double airspeed);  // m/s

// The window's fixed texts.
namespace perf {
inline constexpr std::string_view kTitleSuffix = " - Performance";
inline constexpr std::string_view kAirspeedAxis = "Airspeed (m/s)";
inline constexpr std::string_view kEngineSpeedAxis = "Engine speed (rev/s)";
inline constexpr std::string_view kForceAxis = "Thrust, drag (N)";
inline constexpr std::string_view kThrustSeries = "Thrust";
inline constexpr std::string_view kOptimumThrustSeries = "Thrust, optimum blade";
inline constexpr std::string_view kDragSeries = "Aircraft drag";
inline constexpr std::string_view kDesignPointSeries = "Design point";
inline constexpr std::string_view kBalanceSeries = "Thrust = drag";
inline constexpr std::string_view kAssumptionsHeading = "What the analysis assumes";
inline constexpr std::string_view kRefused = "This case cannot be analysed. %1";  // %1 the reason
inline constexpr std::string_view kExportCsvButton = "Export &CSV...";
inline constexpr std::string_view kExportPngButton = "Export &PNG...";
inline constexpr std::string_view kExportCsvTitle = "Export Performance as CSV";
inline constexpr std::string_view kExportPngTitle = "Export Performance Plots as PNG";
inline constexpr std::string_view kCsvFilter = "CSV (*.csv)";
inline constexpr std::string_view kPngFilter = "PNG image (*.png)";
inline constexpr std::string_view kCsvFileSuffix = "-performance.csv";
inline constexpr std::string_view kPngFileSuffix = "-performance.png";
inline constexpr std::string_view kPngFailed = "The plots could not be made into a PNG image.";
}  // namespace perf
