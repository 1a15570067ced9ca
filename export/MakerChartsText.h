#pragma once

#include "analysis/MakerCharts.h"

#include <string>
#include <string_view>

// The texts of the charts propeller makers publish, as the performance
// windows show them, numbers in the C locale.

// "CT, CP and efficiency at 24000 rev/min"
std::string AdvanceRatioChartsHeading(double engineSpeed);  // rev/s

// Both sweeps of the charts as `tavra-cli analyze` writes its rows: the
// advance-ratio sweep, then the static sweep.
std::string MakerChartsCsv(const MakerCharts& charts);

// A measured file's series in the legend, short so that several fit: "4011
// rpm" for a run, "measured" for a static file; the heading says that the
// points are measurements.
std::string MeasuredRunName(double rpm);
inline constexpr std::string_view kMeasuredStaticName = "measured";
inline constexpr std::string_view kMeasuredNote = "; points: wind-tunnel measurements";

namespace makers {
inline constexpr std::string_view kAdvanceRatioAxis = "Advance ratio J = V/(nD)";
inline constexpr std::string_view kEngineSpeedAxis = "Engine speed (rev/min)";
inline constexpr std::string_view kThrustCoefficientTitle = "Thrust coefficient CT";
inline constexpr std::string_view kPowerCoefficientTitle = "Power coefficient CP";
inline constexpr std::string_view kEfficiencyTitle = "Efficiency";
inline constexpr std::string_view kStaticThrustTitle = "Static thrust";
inline constexpr std::string_view kStaticPowerTitle = "Static power";
inline constexpr std::string_view kThrustCoefficientAxis = "CT";
inline constexpr std::string_view kPowerCoefficientAxis = "CP";
inline constexpr std::string_view kEfficiencyAxis = "eta";
inline constexpr std::string_view kThrustAxis = "Thrust (N)";
inline constexpr std::string_view kPowerAxis = "Power (W)";
inline constexpr std::string_view kAnalysisSeries = "Analysis";
inline constexpr std::string_view kAddMeasuredButton = "Add &Measured Data...";
inline constexpr std::string_view kClearMeasuredButton = "C&lear Measured Data";
inline constexpr std::string_view kAddMeasuredTitle = "Add Measured Data";
inline constexpr std::string_view kMeasuredFilter = "UIUC measurements (*.txt)";
inline constexpr std::string_view kExportCsvButton = "Export Charts C&SV...";
inline constexpr std::string_view kExportPngButton = "Export Charts P&NG...";
inline constexpr std::string_view kExportCsvTitle = "Export the Charts as CSV";
inline constexpr std::string_view kExportPngTitle = "Export the Charts as PNG";
inline constexpr std::string_view kCsvFileSuffix = "-charts.csv";
inline constexpr std::string_view kPngFileSuffix = "-charts.png";
}  // namespace makers
