#pragma once

#include "analysis/PerformanceSweep.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The most operating points one analyze command may ask for.
inline constexpr std::size_t kMaxAnalysisPoints = 1'000'000;

// The values of an option written FROM:TO:STEP, or as one number, by the
// input rules' number syntax; each value is FROM + k STEP (never beyond TO),
// written as a dialog shows a value and read back, as the sweep command makes
// its values. A message naming the option when the text is neither.
struct ValueListResult {
    std::optional<std::vector<double>> values;
    std::string message;
};
ValueListResult ReadValueList(std::string_view option, std::string_view text);

inline constexpr std::string_view kPerformanceCsvHeader =
    "airspeed_m_s,engine_speed_hz,advance_ratio,thrust_n,aircraft_drag_n,thrust_to_drag,"
    "torque_nm,power_w,efficiency,thrust_coefficient,power_coefficient,converged,warnings";

// One CSV row per point, after the header: every value in its shortest
// round-trip form; the efficiency empty where the propeller absorbs no power
// and the thrust-to-drag ratio empty where there is no drag (at rest);
// converged 1 when every station's inflow equation was solved and the figures
// are finite numbers, else 0; warnings the
// point's warning texts joined by "; " (AnalysisWarnings.h), empty when none.
std::string PerformanceCsv(const std::vector<SweepPoint>& points);
// One of those rows, appended to csv: for writing the rows as they are made.
void AppendPerformanceCsvRow(std::string& csv, const SweepPoint& point);
