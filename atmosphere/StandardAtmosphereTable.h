#pragma once

#include <array>
#include <cstddef>

// One row of the 1962 standard atmosphere over geometric altitude.
struct StandardAtmosphereRow {
    double altitudeKm;   // geometric altitude, km
    double tOverM;       // T/M, K kmol/kg
    double lnTOverM;     // ln(T/M) as tabulated (used as stored, never recomputed)
    double lnPressure;   // ln p, p in Pa
};

inline constexpr std::size_t kStandardAtmosphereRows = 39;

// The 39 rows from 0 to 700 km.
extern const std::array<StandardAtmosphereRow, kStandardAtmosphereRows> kStandardAtmosphereTable;

// True for the intervals (rows k to k+1) whose two T/M values are equal; there
// ln p is linear in altitude instead of in ln(T/M).
bool IsIsothermalInterval(std::size_t interval);
