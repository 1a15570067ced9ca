#pragma once

// The air values of one case as the propeller case copies them out of its
// atmosphere; the report reads this copy.
struct AtmosphereResults {
    double temperatureK = 0.0;        // K
    double temperatureF = 0.0;        // degrees Fahrenheit
    double pressurePa = 0.0;          // Pa
    double pressureAltitudeKm = 0.0;  // km
    double pressureAltitudeFt = 0.0;  // ft
    double densityKgM3 = 0.0;         // kg/m^3, dry-air law (not the moist-air density)
    double kinematicViscosity = 0.0;  // m^2/s
    double speedOfSound = 0.0;        // m/s
    double relativeHumidity = 0.0;    // percent, as used (clamped to 0..100)
    double densityAltitudeKm = 0.0;   // km, of the moist-air density
    double densityAltitudeFt = 0.0;   // ft
};
