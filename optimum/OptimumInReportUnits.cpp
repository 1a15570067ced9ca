#include "optimum/OptimumInReportUnits.h"

#include "document/TavrinDoc.h"
#include "numerics/Constants.h"
#include "optimum/OptimumBlade.h"

#include <limits>

StationValues OptimumStationInReportUnits(const OptimumStation& s)
{
    StationValues v;
    v.radius = s.radius * 1000.0;
    v.chord = s.chord * 1000.0;
    v.mach = s.mach;
    v.inflowAngle = s.inflowAngle * kDegreesPerRadian;
    v.elementEfficiency = std::numeric_limits<double>::quiet_NaN();
    v.pitch = s.pitch * 1000.0;
    v.bladeAngle = s.bladeAngle * kDegreesPerRadian;
    v.recordedBladeAngle = v.bladeAngle;
    return v;
}

WorkshopBlade OptimumWorkshopBlade(const CTavrinDoc& document, const OptimumBlade& blade)
{
    WorkshopBlade out;
    out.caseName = document.m_caseName;
    out.timeStamp = document.m_timeStamp;
    int number = 0;
    for (const OptimumStation& s : blade.stations)
        out.stations.push_back(WorkshopStationOf(++number, OptimumStationInReportUnits(s), s.bladeAngle));
    return out;
}
