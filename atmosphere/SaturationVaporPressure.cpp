#include "atmosphere/SaturationVaporPressure.h"

#include "atmosphere/AtmosphereConstants.h"

#include <cmath>

double SaturationVaporPressure(double temperatureK)
{
    constexpr double kReferenceTemperature = 273.11;  // K
    constexpr double kReferencePressure = 611.0;      // Pa
    const double d = kReferenceTemperature / temperatureK;
    return kReferencePressure *
           std::exp(kLatentSlopeOverRv * (std::log(d) + 1.0 - d) +
                    kLatentOverRv * (1.0 / kReferenceTemperature - 1.0 / temperatureK));
}
