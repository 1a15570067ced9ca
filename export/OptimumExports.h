#pragma once

#include "optimum/OptimumBlade.h"
#include "optimum/PitchTrim.h"
#include "report/BladeDistribution.h"
#include "optimum/OptimumInReportUnits.h"

#include <string>
#include <string_view>
#include <vector>

// The optimum blade's stations, read back by the blade geometry CSV reader.
inline constexpr std::string_view kOptimumCsvHeader =
    "radius_mm,chord_mm,blade_angle_deg,pitch_mm,lift_coefficient,reynolds,mach";

// The optimum blade as CSV: the header, then one row per station from hub to
// tip in mm and degrees, every value in its shortest round-trip form; "\n"
// line ends.
std::string OptimumCsv(const OptimumBlade& blade);

inline constexpr std::string_view kPitchTrimCsvHeader =
    "blade_angle_change_deg,thrust_n,power_w,efficiency";

// The header and one row; the efficiency field is empty while the trimmed
// blade absorbs no power.
std::string PitchTrimCsv(const PitchTrim& trim);

// The optimum blade's stations as the blade window plots them (mm and
// degrees; no element efficiency, which is the report's design's own).
std::vector<BladeStationValues> OptimumBladeDistribution(const OptimumBlade& blade);
