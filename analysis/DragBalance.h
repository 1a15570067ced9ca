#pragma once

#include "analysis/PerformanceSweep.h"

#include <optional>
#include <span>

// Where along a sweep the propeller's thrust meets the aircraft's drag: the
// top speed of level flight on an airspeed sweep, the engine speed the
// aircraft needs on an engine-speed sweep.
struct DragBalance {
    double airspeed = 0.0;     // m/s
    double engineSpeed = 0.0;  // rev/s
    double thrust = 0.0;       // N, equal to the drag there
};

// The first point, in the sweep's order, where thrust - drag changes sign or
// is zero: between two neighbouring points airspeed, engine speed and thrust
// are interpolated linearly at the zero of thrust - drag. None when thrust
// stays above or below the drag over the whole sweep (or the sweep has no
// points).
std::optional<DragBalance> ThrustMeetsDrag(std::span<const SweepPoint> sweep);
