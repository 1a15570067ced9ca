#pragma once

#include "strength/BladeStrength.h"

#include <string>
#include <string_view>

// The strength of a blade at one point as CSV, one row per station from the
// hub's rim to the tip, in mm, N, MPa, N m and degrees; every value in its
// shortest round-trip form, a safety factor without stress as "inf".
inline constexpr std::string_view kStrengthCsvHeader =
    "radius_mm,chord_mm,thickness_mm,area_mm2,centrifugal_force_n,centrifugal_stress_mpa,"
    "bending_stress_mpa,stress_mpa,safety_factor,flapwise_moment_nm,edgewise_moment_nm,"
    "axial_deflection_mm,tangential_deflection_mm,twist_deg";

// The header, then the rows; "\n" line ends.
std::string StrengthCsv(const BladeStrength& strength);
