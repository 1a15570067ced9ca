#pragma once

#include "analysis/OperatingPoint.h"

#include <vector>

// A load per unit span of one blade, as the analysis integrates it
// (OperatingPoint.h): its first section's value from the hub to it, linear
// between sections, falling as the square root of the distance to the tip
// from the last section inboard of the tip, zero at the tip.
class CSpanLoad {
public:
    // radii rising (m), equal neighbours allowed; values per metre of span.
    // Sections at the tip radius are left out by the caller.
    CSpanLoad(std::vector<double> radii, std::vector<double> values, double tipRadius);

    // What the load outboard of radius r (m, at most the tip radius) adds up
    // to: its resultant and its moment about r.
    struct Outboard {
        double force = 0.0;   // integral of q from r to the tip
        double moment = 0.0;  // integral of q (rho - r) from r to the tip
    };
    Outboard OutboardOf(double r) const;

    // The load per span at radius r (m).
    double ValueAt(double r) const;

private:
    std::vector<double> m_radii;
    std::vector<double> m_values;
    double m_tipRadius = 0.0;
    // Integrals of q and of q rho from each radius to the tip.
    std::vector<double> m_force;
    std::vector<double> m_firstMoment;
};

// The analysed point's loads on one of its `blades` blades: thrust per span
// (N/m, along the flight direction) and the tangential force per span (N/m,
// torque per span over the radius, against the rotation).
struct BladeSpanLoads {
    CSpanLoad thrust;
    CSpanLoad tangential;
};
BladeSpanLoads SpanLoadsOf(const PerformancePoint& point, unsigned blades, double tipRadius);
