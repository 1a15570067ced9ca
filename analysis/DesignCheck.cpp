#include "analysis/DesignCheck.h"

#include "analysis/PerformanceSweep.h"

DesignCheck CheckDesign(const AnalysedPropeller& p)
{
    DesignCheck check;
    check.designPoint = Analyze(p, p.designAirspeed, p.designEngineSpeed);
    check.thrust = check.designPoint.thrust;
    check.drag = AircraftDrag(p, p.designAirspeed);
    check.thrustToDrag = check.thrust / check.drag;
    check.thrustSurplus = check.thrust - check.drag;
    return check;
}
