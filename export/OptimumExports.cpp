#include "export/OptimumExports.h"

#include "export/NumberText.h"
#include "numerics/Constants.h"

std::string OptimumCsv(const OptimumBlade& blade)
{
    std::string csv(kOptimumCsvHeader);
    csv += '\n';
    for (const OptimumStation& s : blade.stations) {
        const StationValues v = OptimumStationInReportUnits(s);
        const double values[] = {v.radius, v.chord, v.bladeAngle, v.pitch, s.liftCoefficient, s.reynolds, s.mach};
        AppendCsvRow(csv, values);
    }
    return csv;
}

std::string PitchTrimCsv(const PitchTrim& trim)
{
    std::string csv(kPitchTrimCsvHeader);
    csv += '\n';
    AppendShortest(csv, trim.bladeAngleChange * kDegreesPerRadian);
    csv += ',';
    AppendShortest(csv, trim.thrust);
    csv += ',';
    AppendShortest(csv, trim.power);
    csv += ',';
    if (trim.efficiency)
        AppendShortest(csv, *trim.efficiency);
    csv += '\n';
    return csv;
}

std::vector<BladeStationValues> OptimumBladeDistribution(const OptimumBlade& blade)
{
    std::vector<BladeStationValues> stations;
    int number = 0;
    for (const OptimumStation& s : blade.stations) {
        const StationValues v = OptimumStationInReportUnits(s);
        // No element efficiency (NaN): the plot leaves it out.
        stations.push_back({++number, v.radius, v.chord, v.bladeAngle, v.pitch, v.mach, v.elementEfficiency});
    }
    return stations;
}
