#pragma once

#include <vector>

class CTavrinDoc;

// The stations as the blade window plots them, in the report's units: radius,
// chord and pitch in mm, the blade angle in degrees as the report prints it
// (from the pitch and the radius), the Mach number and the element
// efficiency. Each radius once (the sweep may repeat the tip station).
struct BladeStationValues {
    int number = 0;  // 1 at the hub
    double radius = 0.0;
    double chord = 0.0;
    double bladeAngle = 0.0;
    double pitch = 0.0;
    double mach = 0.0;
    double efficiency = 0.0;
};

// The document's valid stations as of its last Recompute. Values that are
// not finite are kept as they are; the plots leave them out.
std::vector<BladeStationValues> BladeDistribution(const CTavrinDoc& document);
