#include "document/CaseInputs.h"

#include "propeller/PropellerCase.h"

CaseInputs InputsOf(const CPropellerCase& c)
{
    return {
        .atmosphere = {.pressureAltitude = c.m_pressureAltitude,
                       .relativeHumidity = c.m_relativeHumidity,
                       .temperature = c.m_temperature},
        .aircraft = {.dragArea = c.m_dragArea, .engineSpeed = c.m_engineSpeed, .airspeed = c.m_airspeed},
        .propeller = {.anglesInDegrees = c.m_anglesInDegrees,
                      .zeroLiftAoa = c.m_zeroLiftAoa,
                      .effectiveAoa = c.m_effectiveAoa,
                      .stationSpacing = c.m_stationSpacing,
                      .diameter = c.m_diameter,
                      .numBlades = c.m_numBlades},
    };
}

void WriteInputs(CPropellerCase& c, const AtmosphereInputs& inputs)
{
    c.m_pressureAltitude = inputs.pressureAltitude;
    c.m_relativeHumidity = inputs.relativeHumidity;
    c.m_temperature = inputs.temperature;
}

void WriteInputs(CPropellerCase& c, const AircraftInputs& inputs)
{
    c.m_dragArea = inputs.dragArea;
    c.m_engineSpeed = inputs.engineSpeed;
    c.m_airspeed = inputs.airspeed;
}

void WriteInputs(CPropellerCase& c, const PropellerInputs& inputs)
{
    c.m_anglesInDegrees = inputs.anglesInDegrees;
    c.m_zeroLiftAoa = inputs.zeroLiftAoa;
    c.m_effectiveAoa = inputs.effectiveAoa;
    c.m_stationSpacing = inputs.stationSpacing;
    c.m_diameter = inputs.diameter;
    c.m_numBlades = inputs.numBlades;
}
