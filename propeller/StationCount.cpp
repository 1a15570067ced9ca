#include "propeller/StationCount.h"

#include <cmath>
#include <limits>

double RequiredStationCount(double diameter, double stationSpacing)
{
    const double quotient = diameter * 0.5 / stationSpacing;
    double count = std::trunc(quotient);
    if (quotient - count > 0.0)
        count = count + 1.0;
    return count - std::trunc(0.005 / stationSpacing);
}

std::uint32_t StationCountAsStored(double count)
{
    constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
    if (!(count > 0.0))
        return 0;
    if (count >= kLargest)
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(count);
}
