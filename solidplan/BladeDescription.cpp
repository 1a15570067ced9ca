#include "solidplan/BladeDescription.h"

#include "document/TavrinDoc.h"
#include "report/WorkshopStations.h"
#include "solidplan/SolidError.h"

BladeDescription BladeOfWorkshopStations(const std::vector<WorkshopStation>& stations,
                                         double tipRadius)
{
    try {
        CheckWorkshopStations(stations);
    } catch (const CWorkshopStationsError& error) {
        throw CSolidModelError(error.what());
    }
    BladeDescription blade;
    blade.tipRadius = tipRadius;
    for (const WorkshopStation& s : stations) {
        if (!blade.stations.empty() && s.radius <= blade.stations.back().radius)
            continue;
        blade.stations.push_back({s.radius, s.chord, s.bladeAngle});
    }
    return blade;
}

BladeDescription DesignedBlade(const CTavrinDoc& document)
{
    std::vector<WorkshopStation> stations;
    try {
        stations = WorkshopStations(document);
    } catch (const CWorkshopStationsError& error) {
        throw CSolidModelError(error.what());
    }
    return BladeOfWorkshopStations(stations, document.m_case.m_diameter * 1000.0 / 2.0);
}
