#pragma once

#include <string>
#include <string_view>

class CBladeStation;

// One row of the station table: radius (mm), chord (mm), Mach number, inflow
// angle (deg), element efficiency, pitch (mm) and blade angle (deg), under
// the two column headers of the string table.
inline constexpr std::string_view kStationRowFormat =
    "%8.2lf   %8.1lf   %8.3lf   %8.2lf  %7.3lf   %9.1lf   %9.2lf";

// The row of one station, its values as StationInReportUnits converts them
// (the blade angle from the pitch and the radius, not read from the record).
std::string StationRowText(const CBladeStation& station);
