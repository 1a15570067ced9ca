#pragma once

#include "document/Document.h"
#include "propeller/PropellerCase.h"
#include "propeller/StationSweep.h"

#include <cstdint>
#include <ctime>
#include <string>

class CArchive;

// One open case: its name, the propeller case, the station table, the time
// of the last computation and the name of its next text report. Every change
// of the inputs goes through Recompute. Views, the input commands and the
// report read and write the fields directly.
class CTavrinDoc : public CDocument {
public:
    // The default case, computed, with its report counter at 1.
    CTavrinDoc();

    // Writes (storing) or reads (loading) the case: the name and the eleven
    // inputs. Loading refuses a case that cannot be computed
    // (CCaseRefusedException, the document left as it was), then clears the
    // degrees flag (the file holds radians) and recomputes. Writing the text
    // report that goes with a save is the save operation's job.
    void Serialize(CArchive& ar);

    // Time stamp, report file name, case, stations; then marks the document
    // modified and tells every view to redraw.
    void Recompute();

    // The station records the last Recompute made valid.
    std::size_t ValidStationCount() const;

    CPropellerCase m_case;
    StationTable m_stations;
    std::string m_timeFormat;
    std::string m_timeStamp;
    std::string m_caseName;        // Windows-1252
    std::time_t m_computeTime = 0;
    std::string m_reportFileName;  // plain file name, Windows-1252
    std::string m_namePrefix;      // first 16 bytes of the case name
    std::int32_t m_reportCounter = 1;
};
