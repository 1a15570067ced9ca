#pragma once

class CPropellerCase;

// One blade station: the section the design fixes at one radius. The chord
// keeps the case's Reynolds number, the inflow includes the induced velocity
// reduced by a Prandtl-type tip loss, and the angle of attack above zero lift
// is scaled by the compressibility factor.
class CBladeStation {
public:
    virtual ~CBladeStation() = default;

    // Computes every field at radius r (m, above 0.005) from the case as of
    // its last Compute.
    void Compute(double r, const CPropellerCase& propellerCase);

    double m_compressibility = 0.0;    // sqrt(|1 - M^2|)
    double m_phi = 0.0;                // rad, inflow angle with induced inflow
    double m_helixAngle = 0.0;         // rad, atan(V / (omega r))
    double m_elementEfficiency = 0.0;
    double m_bladeAngle = 0.0;         // rad, atan(pitch / (2 pi r))
    double m_pitch = 0.0;              // m, geometric pitch 2 pi r tan(theta)
    double m_chord = 0.0;              // m
    double m_mach = 0.0;               // of the resultant speed
    double m_radius = 0.0;             // m
};
