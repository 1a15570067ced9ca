#pragma once

// Physical constants of the atmosphere model. Derived constants are evaluated
// in double precision in the order written, exactly as at run time.

inline constexpr double kMolarMassAir = 28.9644;           // kg/kmol, dry air M0
inline constexpr double kUniversalGasConstant = 8314.32;   // J/(kmol K), R*
inline constexpr double kGasConstantAir =                  // J/(kg K), R
    kUniversalGasConstant / kMolarMassAir;
inline constexpr double kGammaAir = 1.4;                   // ratio of specific heats
inline constexpr double kGammaR = kGammaAir * kGasConstantAir;  // J/(kg K)

// ln p (Pa) at sea level as tabulated to ten digits; the start value of the
// pressure inversion. A literal on purpose, not ln(101325).
inline constexpr double kLnStandardPressure = 11.52608845;

inline constexpr double kMolarMassWater = 18.01534;        // kg/kmol, Mw
inline constexpr double kGasConstantVapour =               // J/(kg K), Rv
    kUniversalGasConstant / kMolarMassWater;
inline constexpr double kMolarMassRatio = kMolarMassWater / kMolarMassAir;  // Mw/M0

inline constexpr double kJoulesPerCalorie = 4.184;
inline constexpr double kLatentHeatAtZero = 597000.0;      // cal/kg at the curve's reference point
inline constexpr double kLatentHeatSlope = 570.0;          // cal/(kg K)
inline constexpr double kLatentOverRv =                    // K
    kJoulesPerCalorie * kLatentHeatAtZero / kGasConstantVapour;
inline constexpr double kLatentSlopeOverRv =               // dimensionless
    kJoulesPerCalorie * kLatentHeatSlope / kGasConstantVapour;

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kFahrenheitPerKelvin = 1.8;
inline constexpr double kRankineAtZeroFahrenheit = 459.67;
inline constexpr double kKelvinAtZeroFahrenheit =          // K at 0 F
    kRankineAtZeroFahrenheit / kFahrenheitPerKelvin;

