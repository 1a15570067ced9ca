#include "report/StationValues.h"

#include "numerics/Constants.h"
#include "propeller/BladeStation.h"

#include <cmath>

StationValues StationInReportUnits(const CBladeStation& s)
{
    StationValues v;
    v.radius = s.m_radius * 1000.0;
    v.chord = s.m_chord * 1000.0;
    v.mach = s.m_mach;
    v.inflowAngle = s.m_phi * kDegreesPerRadian;
    v.elementEfficiency = s.m_elementEfficiency;
    v.pitch = s.m_pitch * 1000.0;
    // The report shows the angle that the printed pitch gives at the radius.
    v.bladeAngle = std::atan(s.m_pitch / (kTwoPi * s.m_radius)) * kDegreesPerRadian;
    v.recordedBladeAngle = s.m_bladeAngle * kDegreesPerRadian;
    return v;
}
