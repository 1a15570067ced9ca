#include "solidplan/OptimumBladeDescription.h"

#include "document/TavrinDoc.h"
#include "optimum/OptimumInReportUnits.h"

BladeDescription OptimumBladeDescription(const CTavrinDoc& document, const OptimumBlade& blade)
{
    return BladeOfWorkshopStations(OptimumWorkshopBlade(document, blade).stations,
                                   document.m_case.m_diameter * 1000.0 / 2.0);
}
