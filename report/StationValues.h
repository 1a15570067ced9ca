#pragma once

class CBladeStation;

// One blade station in the report's units: the values the report's station
// row prints, for every table, plot and drawing that shows a station.
struct StationValues {
    double radius = 0.0;             // mm
    double chord = 0.0;              // mm
    double mach = 0.0;
    double inflowAngle = 0.0;        // deg
    double elementEfficiency = 0.0;
    double pitch = 0.0;              // mm
    double bladeAngle = 0.0;         // deg, as the report prints it: from the pitch and the radius
    double recordedBladeAngle = 0.0; // deg, the station record's own angle converted
};

// The station's values, each converted as the report converts it.
StationValues StationInReportUnits(const CBladeStation& station);
