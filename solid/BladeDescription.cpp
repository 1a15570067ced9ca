#include "solid/BladeDescription.h"

#include "document/TavrinDoc.h"
#include "drawing/BladeTemplate.h"
#include "drawing/TemplateStations.h"
#include "solid/SolidError.h"

BladeDescription BladeOfTemplateStations(const std::vector<TemplateStation>& stations,
                                         double tipRadius)
{
    try {
        CheckTemplateStations(stations);
    } catch (const CBladeTemplateError& error) {
        throw CSolidModelError(error.what());
    }
    BladeDescription blade;
    blade.tipRadius = tipRadius;
    for (const TemplateStation& s : stations) {
        if (!blade.stations.empty() && s.radius <= blade.stations.back().radius)
            continue;
        blade.stations.push_back({s.radius, s.chord, s.bladeAngle});
    }
    return blade;
}

BladeDescription DesignedBlade(const CTavrinDoc& document)
{
    std::vector<TemplateStation> stations;
    try {
        stations = TemplateStations(document);
    } catch (const CBladeTemplateError& error) {
        throw CSolidModelError(error.what());
    }
    return BladeOfTemplateStations(stations, document.m_case.m_diameter * 1000.0 / 2.0);
}
