#pragma once

#include "propeller/PropellerCase.h"

#include <cstdint>

// One case as the dialogs take it: millimetres, square centimetres, degrees,
// for tests that run tables of cases across the dialogs' ranges.
struct DialogCase {
    double diameterMm;
    double spacingMm;
    double airspeed;
    double engineSpeed;
    double dragAreaCm2;
    std::uint32_t blades;
    double effectiveAoaDeg;
    double zeroLiftAoaDeg;
    double temperatureC;
    double pressureAltitudeKm;
    double humidityPercent = 0.0;
};

// The case, computed: the angles go in as degrees, as the dialogs write them.
inline CPropellerCase CaseOf(const DialogCase& d)
{
    CPropellerCase c;
    c.m_diameter = d.diameterMm / 1000.0;
    c.m_stationSpacing = d.spacingMm / 1000.0;
    c.m_airspeed = d.airspeed;
    c.m_engineSpeed = d.engineSpeed;
    c.m_dragArea = d.dragAreaCm2 / 10000.0;
    c.m_numBlades = d.blades;
    c.m_anglesInDegrees = true;
    c.m_effectiveAoa = d.effectiveAoaDeg;
    c.m_zeroLiftAoa = d.zeroLiftAoaDeg;
    c.m_temperature = d.temperatureC;
    c.m_pressureAltitude = d.pressureAltitudeKm;
    c.m_relativeHumidity = d.humidityPercent;
    c.Compute();
    return c;
}
