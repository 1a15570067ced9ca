#pragma once

#include "text/Refusal.h"

#include <string>
#include <vector>

class CTavrinDoc;

// A blade's stations could not be given for making it; what() is the reason,
// one sentence for the user.
class CWorkshopStationsError : public Refusal {
public:
    using Refusal::Refusal;
};

// Part of each chord that lies ahead of the blade's reference line (leading
// edge side), 0 to 1, unless the builder asks for another: the template lays
// the chords across that line and the solid model stacks its sections on it,
// so both make the same blade.
inline constexpr double kDefaultChordFractionAhead = 0.5;

// One blade station as it is made, in mm and degrees. The carving-block sizes
// are the chord projected onto the plane of rotation and onto the axis; the
// depth is a size, so it is positive for negative blade angles too.
struct WorkshopStation {
    int number = 0;             // 1 at the hub
    double radius = 0.0;        // mm
    double chord = 0.0;         // mm
    double bladeAngle = 0.0;    // deg
    double pitch = 0.0;         // mm
    double planWidth = 0.0;     // mm, chord x cos(blade angle)
    double sideDepth = 0.0;     // mm, chord x |sin(blade angle)|
};

// A blade to make: its stations from hub to tip and the texts every page of
// its template carries.
struct WorkshopBlade {
    std::vector<WorkshopStation> stations;
    std::string caseName;   // Windows-1252, as the document holds it
    std::string timeStamp;  // likewise
};

// A station to make from its values in the report's units (radius, chord,
// blade angle and pitch as the tables print them) and its blade angle in
// radians, which sizes the carving block.
struct StationValues;
WorkshopStation WorkshopStationOf(int number, const StationValues& shown, double bladeAngle);

// The document's valid stations as of its last Recompute. Throws
// CWorkshopStationsError when there are none or one holds a value that is not
// finite.
std::vector<WorkshopStation> WorkshopStations(const CTavrinDoc& document);

// Throws CWorkshopStationsError, as WorkshopStations does, when there are no
// stations or one holds a value that is not finite.
void CheckWorkshopStations(const std::vector<WorkshopStation>& stations);
