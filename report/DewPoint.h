#pragma once

// Dew point (degrees C) of air at temperatureK (K) and a relative humidity in
// percent, from the Clausius-Clapeyron relation with a fixed latent heat:
// 1 / Td = 1 / T - ln(RH / 100) / kDewPointConstant. A humidity of 0 gives
// absolute zero (-273.15).
double DewPointCelsius(double temperatureK, double relativeHumidityPercent);
