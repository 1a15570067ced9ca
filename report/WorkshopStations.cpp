#include "report/WorkshopStations.h"

#include "document/TavrinDoc.h"
#include "report/StationValues.h"
#include "text/StringTable.h"

#include <cmath>
#include <string>

std::vector<WorkshopStation> WorkshopStations(const CTavrinDoc& document)
{
    std::vector<WorkshopStation> stations;
    const std::size_t count = document.ValidStationCount();
    for (std::size_t i = 0; i < count; ++i) {
        const CBladeStation& s = document.m_stations[i];
        const StationValues v = StationInReportUnits(s);
        WorkshopStation t;
        t.number = static_cast<int>(i) + 1;
        t.radius = v.radius;
        t.chord = v.chord;
        t.bladeAngle = v.bladeAngle;
        t.pitch = v.pitch;
        t.planWidth = t.chord * std::cos(s.m_bladeAngle);
        t.sideDepth = t.chord * std::fabs(std::sin(s.m_bladeAngle));
        stations.push_back(t);
    }
    CheckWorkshopStations(stations);
    return stations;
}

void CheckWorkshopStations(const std::vector<WorkshopStation>& stations)
{
    if (stations.empty())
        throw CWorkshopStationsError(std::string(LoadString(StringId::TemplateNoStations)));
    for (const WorkshopStation& t : stations)
        for (double value : {t.radius, t.chord, t.bladeAngle, t.pitch, t.planWidth, t.sideDepth})
            if (!std::isfinite(value))
                throw CWorkshopStationsError(FormatMessage(
                    LoadString(StringId::TemplateStationNotFinite), {std::to_string(t.number)}));
}
