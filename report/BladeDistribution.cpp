#include "report/BladeDistribution.h"

#include "document/TavrinDoc.h"
#include "report/StationValues.h"

std::vector<BladeStationValues> BladeDistribution(const CTavrinDoc& document)
{
    std::vector<BladeStationValues> values;
    for (std::size_t i = 0; i < document.ValidStationCount(); ++i) {
        const StationValues v = StationInReportUnits(document.m_stations[i]);
        if (!values.empty() && !(v.radius > values.back().radius))
            continue;
        values.push_back({static_cast<int>(i) + 1, v.radius, v.chord, v.bladeAngle, v.pitch,
                          v.mach, v.elementEfficiency});
    }
    return values;
}
