#include "propeller/StationSweep.h"

#include "propeller/PropellerCase.h"

#include <algorithm>

std::size_t SweepStations(const CPropellerCase& c, StationTable& stations)
{
    const double tipRadius = c.m_diameter * 0.5;
    const double spacing = c.m_stationSpacing;
    const std::size_t count = std::min<std::size_t>(c.m_numStations, stations.size());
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
            stations[i].Compute(r, c);
            ++i;
        }
    } while (i < count && ++steps < kMaxSweepSteps);
    return i;
}
