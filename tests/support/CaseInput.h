#pragma once

#include "input/InputFields.h"
#include "propeller/PropellerCase.h"

#include <stdexcept>

// The case's input of a field as a double, in the case's unit (the blade
// count converted), for tests that compare inputs field by field.
inline double CaseInput(const CPropellerCase& c, InputField field)
{
    switch (field) {
    case InputField::PressureAltitude: return c.m_pressureAltitude;
    case InputField::RelativeHumidity: return c.m_relativeHumidity;
    case InputField::Temperature: return c.m_temperature;
    case InputField::DragArea: return c.m_dragArea;
    case InputField::EngineSpeed: return c.m_engineSpeed;
    case InputField::Airspeed: return c.m_airspeed;
    case InputField::ZeroLiftAoa: return c.m_zeroLiftAoa;
    case InputField::StationSpacing: return c.m_stationSpacing;
    case InputField::EffectiveAoa: return c.m_effectiveAoa;
    case InputField::Diameter: return c.m_diameter;
    case InputField::NumBlades: return static_cast<double>(c.m_numBlades);
    }
    throw std::logic_error("unknown input field");
}
