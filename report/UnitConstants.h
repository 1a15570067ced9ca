#pragma once

#include "atmosphere/AtmosphereConstants.h"
#include "numerics/Constants.h"

// Unit conversions and fixed numbers of the report. The report prints from
// the last bits of every value, so derived constants are evaluated in double
// precision in the order written, from the constants above them and the
// atmosphere's kMetresPerFoot, exactly as at run time.

inline constexpr double kFeetPerMile = 5280.0;
inline constexpr double kSecondsPerHour = 3600.0;
inline constexpr double kStandardGravity = 9.80665;       // m/s^2
inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kKilogramsPerSlug = 14.5939029;

inline constexpr double kMpsToMph = kSecondsPerHour / (kMetresPerFoot * kFeetPerMile);
inline constexpr double kSquareMetresToSquareFeet = 1.0 / (kMetresPerFoot * kMetresPerFoot);
inline constexpr double kSquareMetresPerSquareFoot = kMetresPerFoot * kMetresPerFoot;
inline constexpr double kCubicMetresPerCubicFoot = kMetresPerFoot * kMetresPerFoot * kMetresPerFoot;
inline constexpr double kNewtonsPerPoundForce = kStandardGravity * kKilogramsPerPound;
inline constexpr double kPascalsPerPsf = kNewtonsPerPoundForce / kSquareMetresPerSquareFoot;

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kPascalsPerInchHg = 3386.389;
inline constexpr double kSquareMetresToSquareInches = 1550.0031000062002;
inline constexpr double kMetresToInches = 39.37007874015748;
inline constexpr double kMillimetresToInches = 0.03937007874015748;
// Latent heat of vaporisation over the gas constant of water vapour (K), as
// the dew point's Clausius-Clapeyron estimate uses it.
inline constexpr double kDewPointConstant = 5405.0;
