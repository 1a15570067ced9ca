#pragma once

#include <string>
#include <string_view>

class CTavrinDoc;

inline constexpr std::string_view kStationCsvHeader =
    "radius_mm,chord_mm,mach,phi_deg,element_efficiency,pitch_mm,blade_angle_deg";

// The station table of a document as CSV: the header, then one row per valid
// station in the report's units (mm and degrees), every value in its shortest
// round-trip form ("nan", "inf" or "-inf" where not finite); "\n" line ends.
std::string StationCsv(const CTavrinDoc& document);
