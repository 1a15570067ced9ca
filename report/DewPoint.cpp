#include "report/DewPoint.h"

#include "report/UnitConstants.h"

#include <cmath>

double DewPointCelsius(double temperatureK, double relativeHumidityPercent)
{
    const double x = std::log(relativeHumidityPercent * 0.01) / kDewPointConstant;
    const double d = 1.0 / temperatureK - x;
    return 1.0 / d - kZeroCelsiusInKelvin;
}
