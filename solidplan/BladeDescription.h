#pragma once

#include "report/WorkshopStations.h"

#include <vector>

class CTavrinDoc;

// One station of a blade, as a station table gives it.
struct BladeStationShape {
    double radius = 0.0;      // mm from the axis
    double chord = 0.0;       // mm
    double bladeAngle = 0.0;  // deg, chord line against the plane of rotation
};

// A blade the solid model can be made of, whatever designed it: its
// stations from the hub outwards (radius rising) and its tip radius, half the
// propeller's diameter.
struct BladeDescription {
    std::vector<BladeStationShape> stations;
    double tipRadius = 0.0;  // mm
};

// The designed blade of a document as of its last Recompute: the stations of
// the report's table (radius, chord, blade angle as the blade template shows
// them), a station repeated at the radius of the one before left out. Throws
// CSolidModelError when the document has no stations or one is not finite.
BladeDescription DesignedBlade(const CTavrinDoc& document);

// Any blade from its stations for making it (the optimum blade's
// WorkshopBlade, for one), to the given tip radius (mm); a station at the radius of the one
// before is left out. Throws CSolidModelError as DesignedBlade does.
BladeDescription BladeOfWorkshopStations(const std::vector<WorkshopStation>& stations,
                                         double tipRadius);
