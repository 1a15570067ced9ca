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
        stations.push_back(WorkshopStationOf(static_cast<int>(i) + 1, StationInReportUnits(s), s.m_bladeAngle));
    }
    CheckWorkshopStations(stations);
    return stations;
}

WorkshopStation WorkshopStationOf(int number, const StationValues& shown, double bladeAngle)
{
    WorkshopStation t;
    t.number = number;
    t.radius = shown.radius;
    t.chord = shown.chord;
    t.bladeAngle = shown.bladeAngle;
    t.pitch = shown.pitch;
    t.planWidth = t.chord * std::cos(bladeAngle);
    t.sideDepth = t.chord * std::fabs(std::sin(bladeAngle));
    return t;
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
