#pragma once

#include "analysis/AnalysedPropeller.h"
#include "analysis/OperatingPoint.h"

// Whether the designed blade delivers the aircraft's drag as thrust at the
// design point, as the design intends.
struct DesignCheck {
    PerformancePoint designPoint;  // the analysis at the design airspeed and engine speed
    double thrust = 0.0;           // N, the analysed thrust there
    double drag = 0.0;             // N, the aircraft's drag there: dynamic pressure x drag area
    double thrustToDrag = 0.0;     // thrust / drag; 1 when the design holds
    double thrustSurplus = 0.0;    // N, thrust - drag; negative when the blade falls short
};

// Throws as Analyze does.
DesignCheck CheckDesign(const AnalysedPropeller& propeller);
