#include "report/StationRow.h"

#include "report/StationValues.h"

#include <fmt/printf.h>

std::string StationRowText(const CBladeStation& station)
{
    const StationValues v = StationInReportUnits(station);
    return fmt::sprintf(kStationRowFormat, v.radius, v.chord, v.mach, v.inflowAngle,
                        v.elementEfficiency, v.pitch, v.bladeAngle);
}
