#include "propeller/StationSweep.h"

#include "propeller/PropellerCase.h"

#include <algorithm>

std::size_t SweepRadii(const CPropellerCase& c, StationRadii& radii)
{
    const double tipRadius = c.m_diameter * 0.5;
    const double spacing = c.m_stationSpacing;
    const std::size_t count = std::min<std::size_t>(c.m_numStations, radii.size());
    if (count == 0)
        return 0;

    double r = 0.0;
    std::size_t i = 0;
    std::size_t steps = 0;
    do {
        r = r + spacing;
        if (r > tipRadius)
            r = tipRadius;
        if (r > 0.005) {
            radii[i] = r;
            ++i;
        }
    } while (i < count && ++steps < kMaxSweepSteps);
    return i;
}

std::size_t SweepStations(const CPropellerCase& c, StationTable& stations)
{
    StationRadii radii;
    const std::size_t count = SweepRadii(c, radii);
    for (std::size_t i = 0; i < count; ++i)
        stations[i].Compute(radii[i], c);
    return count;
}
