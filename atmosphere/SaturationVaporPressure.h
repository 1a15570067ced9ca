#pragma once

// Saturation vapour pressure over water (Pa) at temperature T (K):
// Clausius-Clapeyron integrated with a latent heat falling linearly with
// temperature, through 611 Pa at 273.11 K.
double SaturationVaporPressure(double temperatureK);
