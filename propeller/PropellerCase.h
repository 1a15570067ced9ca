#pragma once

#include "atmosphere/Atmosphere.h"
#include "atmosphere/AtmosphereResults.h"
#include "numerics/Constants.h"

#include <cstdint>

// One design case: the inputs (public, written directly by the input
// commands and the case file reader) and the flight and propeller
// characteristics derived from them by Compute. The propeller delivers the
// aircraft's drag (dynamic pressure times drag area) as thrust.
//
// Compute checks nothing; WhyNotComputable (CaseComputability.h) tells
// whether inputs from outside can be computed and swept.
class CPropellerCase {
public:
    // The default case (a 170 mm two-blade racing propeller at 400 rev/s and
    // 50 m/s), computed at once.
    CPropellerCase();
    virtual ~CPropellerCase() = default;

    // Copies are deep: each case owns its atmosphere.
    CPropellerCase(const CPropellerCase&) = default;
    CPropellerCase& operator=(const CPropellerCase&) = default;

    // Converts angles pending in degrees, drives the atmosphere, refreshes
    // m_atmResults and every derived field below, in a fixed order.
    // The atmosphere depends only on the pressure altitude, the temperature
    // and the humidity: when all three are bit for bit those of this case's
    // previous Compute (and m_atmResults is still what that Compute left),
    // its steps are skipped and m_atmResults kept, which gives the same bits.
    void Compute();

    // Inputs. Angles are in radians except while m_anglesInDegrees is set.
    bool m_anglesInDegrees = true;
    double m_diameter = 0.17;            // m
    double m_dragArea = 0.003;           // m^2; drag = dynamic pressure x drag area
    double m_airspeed = 50.0;            // m/s
    double m_engineSpeed = 400.0;        // rev/s
    double m_zeroLiftAoa = -5.0;         // rad (degrees while the flag is set)
    double m_effectiveAoa = 7.0;         // rad above zero lift (degrees while the flag is set)
    double m_relativeHumidity = 50.0;    // percent
    double m_dragLiftRatio = 0.03;       // section drag/lift, fixed
    double m_temperature = 16.0;         // degrees C
    double m_chordReynolds = 200000.0;   // Reynolds number every chord is sized for, fixed
    double m_stationSpacing = 0.005;     // m
    double m_pressureAltitude = 1.0;     // km

    // Derived by Compute.
    double m_thrustLoading = 0.0;             // Tc
    double m_advancePerRev = 0.0;             // m, V/n
    double m_speedRatio = 0.0;                // lambda = V/(pi n D)
    double m_tipLossExponent = 0.0;           // f = B sqrt(1+lambda^2)/lambda
    double m_effectiveDiameterRatio = 0.0;    // Deff/D
    double m_aoaFromRefLine = 0.0;            // rad
    double m_idealEfficiency = 0.0;           // eta
    double m_dragAngle = 0.0;                 // rad, atan(drag/lift)
    double m_density = 0.0;                   // kg/m^3
    double m_speedOfSound = 0.0;              // m/s
    double m_dynamicPressure = 0.0;           // N/m^2
    double m_inverseKinematicViscosity = 0.0; // s/m^2
    double m_pressure = 0.0;                  // Pa
    double m_effectiveDiameter = 0.0;         // m
    double m_angularSpeed = 0.0;              // rad/s

    std::uint32_t m_numBlades = 2;            // input
    std::uint32_t m_numStations = 0;          // derived: stations the sweep computes

    CAtmosphere m_atmosphere;                 // owned, built with the case
    AtmosphereResults m_atmResults;           // as of the last Compute

private:
    // What the atmosphere was last computed from and what it gave, as bits.
    struct AirMemo {
        std::uint64_t pressureAltitude = 0;
        std::uint64_t temperature = 0;
        std::uint64_t relativeHumidity = 0;
        AtmosphereResults results;
    };
    bool AirUnchanged() const;
    void ComputeAir();

    bool m_airMemoValid = false;
    AirMemo m_airMemo;
};
