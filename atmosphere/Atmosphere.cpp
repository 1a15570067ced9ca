#include "atmosphere/Atmosphere.h"

#include "atmosphere/AtmosphereConstants.h"
#include "atmosphere/SaturationVaporPressure.h"

#include <cmath>

namespace {
constexpr double kSutherlandCoefficient = 1.458e-6;  // kg/(m s K^0.5)
constexpr double kSutherlandConstant = 110.4;        // K
}  // namespace

CAtmosphere::CAtmosphere()
{
    SetPressureAltitude(0.0);
}

void CAtmosphere::SetPressureAltitude(double hKm)
{
    SetAltitude(hKm);
    m_temperature = StandardTemperature();
    m_pressure = StandardPressure();
    m_density = StandardDensity();
    m_relativeHumidity = 0.0;
    Update();
}

void CAtmosphere::SetTemperature(double temperatureK)
{
    m_temperature = temperatureK;
    m_density = m_pressure / (kGasConstantAir * temperatureK);
    Update();
}

void CAtmosphere::Update()
{
    m_pressureAltitude = PressureAltitude(m_pressure);
    m_speedOfSound = std::sqrt(m_temperature * kGammaR);
    m_dynamicViscosity = kSutherlandCoefficient * std::pow(m_temperature, 1.5) /
                         (m_temperature + kSutherlandConstant);
    m_kinematicViscosity = m_dynamicViscosity / m_density;
    SetRelativeHumidity(m_relativeHumidity);
}

double CAtmosphere::ClampedHumidity(double percent)
{
    if (percent > 100.0)
        return 100.0;
    if (!(percent >= 0.0))
        return 0.0;
    return percent;
}

void CAtmosphere::SetRelativeHumidity(double percent)
{
    percent = ClampedHumidity(percent);
    m_relativeHumidity = percent;

    m_saturationVaporPressure = SaturationVaporPressure(m_temperature);
    m_vaporPressure = m_saturationVaporPressure * percent * 0.01;
    const double mixingRatio = kMolarMassRatio * m_vaporPressure / (m_pressure - m_vaporPressure);
    const double dryPartDensity = (m_pressure - m_vaporPressure) / (kGasConstantAir * m_temperature);
    m_moistAirDensity = (mixingRatio + 1.0) * dryPartDensity;
    m_densityAltitude = DensityAltitude(m_moistAirDensity);
}

void CAtmosphere::ComputeEnglishUnits()
{
    m_pressureAltitudeFt = m_pressureAltitude * 1000.0 / kMetresPerFoot;
    m_temperatureF = (m_temperature - kKelvinAtZeroFahrenheit) * kFahrenheitPerKelvin;
    m_densityAltitudeFt = m_densityAltitude * 1000.0 / kMetresPerFoot;
}

void CAtmosphere::ComputeCaseAir(double pressureAltitudeKm, double temperatureK,
                                 double humidityPercent, AtmosphereResults& results)
{
    SetAltitude(pressureAltitudeKm);
    m_pressure = StandardPressure();
    m_temperature = temperatureK;
    m_density = m_pressure / (kGasConstantAir * temperatureK);
    m_relativeHumidity = ClampedHumidity(humidityPercent);
    GetResults(results);
}

void CAtmosphere::GetResults(AtmosphereResults& results)
{
    Update();
    ComputeEnglishUnits();
    results.temperatureK = m_temperature;
    results.temperatureF = m_temperatureF;
    results.pressurePa = m_pressure;
    results.pressureAltitudeKm = m_pressureAltitude;
    results.pressureAltitudeFt = m_pressureAltitudeFt;
    results.densityKgM3 = m_density;
    results.kinematicViscosity = m_kinematicViscosity;
    results.speedOfSound = m_speedOfSound;
    results.relativeHumidity = m_relativeHumidity;
    results.densityAltitudeKm = m_densityAltitude;
    results.densityAltitudeFt = m_densityAltitudeFt;
}
