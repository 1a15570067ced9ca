#include "export/StationCsv.h"

#include "document/TavrinDoc.h"
#include "export/NumberText.h"
#include "report/StationValues.h"

std::string StationCsv(const CTavrinDoc& document)
{
    std::string csv(kStationCsvHeader);
    csv += '\n';
    for (std::size_t i = 0; i < document.ValidStationCount(); ++i) {
        const StationValues v = StationInReportUnits(document.m_stations[i]);
        // The blade angle as the station record holds it, the CSV's column
        // from the start.
        const double values[] = {v.radius, v.chord,           v.mach,
                                 v.inflowAngle, v.elementEfficiency, v.pitch,
                                 v.recordedBladeAngle};
        AppendCsvRow(csv, values);
    }
    return csv;
}
