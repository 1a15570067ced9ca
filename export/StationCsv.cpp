#include "export/StationCsv.h"

#include "document/TavrinDoc.h"
#include "export/NumberText.h"
#include "report/UnitConstants.h"

std::string StationCsv(const CTavrinDoc& document)
{
    std::string csv(kStationCsvHeader);
    csv += '\n';
    for (std::size_t i = 0; i < document.ValidStationCount(); ++i) {
        const CBladeStation& s = document.m_stations[i];
        // The conversions the report's station rows make.
        const double values[] = {s.m_radius * 1000.0, s.m_chord * 1000.0,
                                 s.m_mach,            s.m_phi * kRadiansToDegrees,
                                 s.m_elementEfficiency, s.m_pitch * 1000.0,
                                 s.m_bladeAngle * kRadiansToDegrees};
        bool first = true;
        for (const double value : values) {
            if (!first)
                csv += ',';
            first = false;
            AppendShortest(csv, value);
        }
        csv += '\n';
    }
    return csv;
}
