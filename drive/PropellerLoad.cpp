#include "drive/PropellerLoad.h"

#include "analysis/OperatingPoint.h"
#include "analysis/PerformanceSweep.h"

#include <memory>

PropellerLoad LoadOf(const AnalysedPropeller& propeller)
{
    const auto shared = std::make_shared<const AnalysedPropeller>(propeller);
    return {
        [shared](double airspeed, double engineSpeed) {
            const PerformancePoint point = Analyze(*shared, airspeed, engineSpeed);
            return LoadPoint{point.thrust, point.torque, point.warnings};
        },
        [shared](double airspeed) { return AircraftDrag(*shared, airspeed); },
    };
}
