#include "propeller/BladeStation.h"

#include "numerics/Constants.h"
#include "propeller/PropellerCase.h"

#include <cmath>

void CBladeStation::Compute(double r, const CPropellerCase& c)
{
    const double V = c.m_airspeed;
    const double f = c.m_tipLossExponent;
    const double eta = c.m_idealEfficiency;

    m_radius = r;
    const double U = r * c.m_angularSpeed;
    const double W = std::sqrt(V * V + U * U);
    m_helixAngle = std::atan(V / U);
    m_mach = W / c.m_speedOfSound;
    m_chord = c.m_chordReynolds / (W * c.m_inverseKinematicViscosity);

    const double x = (r + r) / c.m_diameter;
    const double tipLoss = std::acos(std::exp(-((1.0 - x) * f))) * (2.0 / kPi);

    m_phi = std::atan((1.0 - (1.0 - 1.0 / eta) * tipLoss) * V / U);
    m_elementEfficiency =
        std::tan(m_helixAngle) / std::tan(c.m_dragAngle + m_helixAngle) * eta * tipLoss;

    const double M = m_mach;
    m_compressibility = M < 1.0 ? std::sqrt(1.0 - M * M) : std::sqrt(M * M - 1.0);

    const double theta0 = c.m_effectiveAoa * m_compressibility + c.m_zeroLiftAoa + m_phi;
    m_pitch = std::tan(theta0) * kTwoPi * r;
    // From the pitch, not theta0: the two differ in the last bit at some
    // stations, and beyond 90 degrees by 180 degrees.
    m_bladeAngle = std::atan(m_pitch / (kTwoPi * r));
}
