#include "report/StationRow.h"

#include "propeller/BladeStation.h"
#include "report/UnitConstants.h"

#include <fmt/printf.h>

#include <cmath>

std::string StationRowText(const CBladeStation& s)
{
    const double bladeAngle = std::atan(s.m_pitch / (kTwoPi * s.m_radius)) * kDegreesPerRadian;
    return fmt::sprintf(kStationRowFormat, s.m_radius * 1000.0, s.m_chord * 1000.0, s.m_mach,
                        s.m_phi * kDegreesPerRadian, s.m_elementEfficiency, s.m_pitch * 1000.0,
                        bladeAngle);
}
