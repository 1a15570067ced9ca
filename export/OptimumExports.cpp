#include "export/OptimumExports.h"

#include "document/TavrinDoc.h"
#include "export/NumberText.h"
#include "numerics/Constants.h"

#include <cmath>
#include <limits>

std::string OptimumCsv(const OptimumBlade& blade)
{
    std::string csv(kOptimumCsvHeader);
    csv += '\n';
    for (const OptimumStation& s : blade.stations)
    {
        const double values[] = {s.radius * 1000.0, s.chord * 1000.0, s.bladeAngle * kDegreesPerRadian,
                                 s.pitch * 1000.0,  s.liftCoefficient, s.reynolds, s.mach};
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
        BladeStationValues v;
        v.number = ++number;
        v.radius = s.radius * 1000.0;
        v.chord = s.chord * 1000.0;
        v.bladeAngle = s.bladeAngle * kDegreesPerRadian;
        v.pitch = s.pitch * 1000.0;
        v.mach = s.mach;
        v.efficiency = std::numeric_limits<double>::quiet_NaN();  // left out of the plot
        stations.push_back(v);
    }
    return stations;
}

WorkshopBlade OptimumWorkshopBlade(const CTavrinDoc& document, const OptimumBlade& blade)
{
    WorkshopBlade out;
    out.caseName = document.m_caseName;
    out.timeStamp = document.m_timeStamp;
    int number = 0;
    for (const OptimumStation& s : blade.stations) {
        WorkshopStation t;
        t.number = ++number;
        t.radius = s.radius * 1000.0;
        t.chord = s.chord * 1000.0;
        t.bladeAngle = s.bladeAngle * kDegreesPerRadian;
        t.pitch = s.pitch * 1000.0;
        t.planWidth = t.chord * std::cos(s.bladeAngle);
        t.sideDepth = t.chord * std::fabs(std::sin(s.bladeAngle));
        out.stations.push_back(t);
    }
    return out;
}
