#pragma once

#include "document/CaseInputs.h"
#include "document/Document.h"
#include "propeller/PropellerCase.h"
#include "propeller/StationSweep.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

class CArchive;

// One open case: its name, the propeller case, the station table, the time
// of the last computation and the name of its next text report. The input
// dialogs and the command line change it through its operations, each of
// which recomputes once; views and the report read the fields.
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

    // "Case Name & Atmosphere": the name (Windows-1252) and the atmosphere,
    // then Recompute. A name that differs from the case's, by any byte,
    // letter case too, starts its text reports at 01 again.
    void SetNameAndAtmosphere(const std::string& name, const AtmosphereInputs& atmosphere);
    // "Aircraft Data", then Recompute.
    void SetAircraft(const AircraftInputs& aircraft);
    // "Propeller Data", then Recompute.
    void SetPropeller(const PropellerInputs& propeller);
    // Every input and, when given, the name (by the same rule), then
    // Recompute: a new case from the command line.
    void SetCase(const std::optional<std::string>& name, const CaseInputs& inputs);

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

private:
    void Rename(const std::string& name);
};
