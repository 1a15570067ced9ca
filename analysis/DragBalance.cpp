#include "analysis/DragBalance.h"

namespace {

double Surplus(const SweepPoint& point)
{
    return point.performance.thrust - point.aircraftDrag;
}

DragBalance At(const SweepPoint& point)
{
    return {point.performance.airspeed, point.performance.engineSpeed, point.performance.thrust};
}

}  // namespace

std::optional<DragBalance> ThrustMeetsDrag(std::span<const SweepPoint> sweep)
{
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        const double surplus = Surplus(sweep[i]);
        if (surplus == 0.0)
            return At(sweep[i]);
        if (i + 1 == sweep.size())
            break;
        const double next = Surplus(sweep[i + 1]);
        if ((surplus < 0.0) == (next < 0.0) || next == 0.0)
            continue;
        // surplus and next have opposite signs, so the fraction lies in (0, 1).
        const double fraction = surplus / (surplus - next);
        const PerformancePoint& a = sweep[i].performance;
        const PerformancePoint& b = sweep[i + 1].performance;
        return DragBalance{a.airspeed + (b.airspeed - a.airspeed) * fraction,
                           a.engineSpeed + (b.engineSpeed - a.engineSpeed) * fraction,
                           a.thrust + (b.thrust - a.thrust) * fraction};
    }
    return std::nullopt;
}
