#include "tests/drawing/TemplateCases.h"

std::unique_ptr<CTavrinDoc> DefaultDocument()
{
    return std::make_unique<CTavrinDoc>();
}

std::unique_ptr<CTavrinDoc> LongBladeDocument()
{
    auto document = std::make_unique<CTavrinDoc>();
    document->m_case.m_diameter = 0.5;
    document->Recompute();
    return document;
}

std::unique_ptr<CTavrinDoc> HugeChordDocument()
{
    auto document = std::make_unique<CTavrinDoc>();
    document->m_case.m_diameter = 0.5;
    document->m_case.m_airspeed = 5.0;
    document->m_case.m_engineSpeed = 50.0;
    document->Recompute();
    return document;
}

std::unique_ptr<CTavrinDoc> NegativeBladeAngleDocument()
{
    auto document = std::make_unique<CTavrinDoc>();
    document->m_case.m_airspeed = 200.0;
    document->m_case.m_engineSpeed = 50.0;
    document->m_case.m_anglesInDegrees = true;
    document->m_case.m_effectiveAoa = 25.0;
    document->m_case.m_zeroLiftAoa = 5.0;
    document->Recompute();
    return document;
}
