#include "ui/blade/BladeDistribution.h"

#include "document/TavrinDoc.h"
#include "report/UnitConstants.h"

#include <cmath>

std::vector<BladeStationValues> BladeDistribution(const CTavrinDoc& document)
{
    std::vector<BladeStationValues> values;
    for (std::size_t i = 0; i < document.ValidStationCount(); ++i) {
        const CBladeStation& s = document.m_stations[i];
        if (!values.empty() && !(s.m_radius * 1000.0 > values.back().radius))
            continue;
        values.push_back({static_cast<int>(i) + 1, s.m_radius * 1000.0, s.m_chord * 1000.0,
                          std::atan(s.m_pitch / (kTwoPi * s.m_radius)) * kRadiansToDegrees,
                          s.m_pitch * 1000.0, s.m_mach, s.m_elementEfficiency});
    }
    return values;
}
