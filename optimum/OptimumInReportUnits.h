#pragma once

#include "report/StationValues.h"
#include "report/WorkshopStations.h"

class CTavrinDoc;
struct OptimumBlade;
struct OptimumStation;

// One station of the optimum blade in the report's units, as
// StationInReportUnits gives a station of the report: radius, chord and pitch
// in mm, the inflow angle in degrees, the Mach number. Its blade angle is the
// design's own in degrees (bladeAngle and recordedBladeAngle alike, the
// optimum having no printed pitch to take it from); it has no element
// efficiency (NaN), which is the report's design's own. Every output of the
// optimum blade (its CSV, window, plots, template and solid) reads these.
StationValues OptimumStationInReportUnits(const OptimumStation& station);

// The optimum blade to make, as the template draws it and the solid model is
// lofted through it, with the document's case name and time stamp for every
// page.
WorkshopBlade OptimumWorkshopBlade(const CTavrinDoc& document, const OptimumBlade& blade);
