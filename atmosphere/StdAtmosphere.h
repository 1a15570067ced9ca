#pragma once

#include "numerics/InterpTable.h"

// The standard atmosphere at a geometric altitude, and its two inversions.
// The four standard values are scratch state: every evaluation overwrites
// them, and an inversion leaves them at its last probe.
class CStdAtmosphere {
public:
    // Builds the T/M table (linear, extrapolated at both ends) and evaluates
    // sea level.
    CStdAtmosphere();
    virtual ~CStdAtmosphere() = default;

    CStdAtmosphere(const CStdAtmosphere&) = default;
    CStdAtmosphere& operator=(const CStdAtmosphere&) = default;

    // h: geometric altitude in km; outside 0..700 km the table extrapolates.
    void SetAltitude(double h);

    // Altitude (km) whose standard pressure is p (Pa), resp. whose standard
    // density is rho (kg/m^3): four secant steps with a 1 km probe, exactly
    // eight evaluations, no convergence test.
    double PressureAltitude(double p);
    double DensityAltitude(double rho);

    double StandardPressure() const { return m_standardPressure; }        // Pa
    double StandardDensity() const { return m_standardDensity; }          // kg/m^3
    double StandardTemperature() const { return m_standardTemperature; }  // K, molecular-scale
    double Altitude() const { return m_altitude; }                        // km
    const CInterpTable& Table() const { return m_table; }

private:
    enum class Inverted { Pressure, Density };
    double Invert(double target, double startValue, Inverted which);

    double m_standardPressure = 0.0;
    double m_standardDensity = 0.0;
    double m_standardTemperature = 0.0;
    double m_altitude = 0.0;
    CInterpTable m_table;
};
