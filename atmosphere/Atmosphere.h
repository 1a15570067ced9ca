#pragma once

#include "atmosphere/AtmosphereResults.h"
#include "atmosphere/StdAtmosphere.h"

// The ambient air of one case: pressure from a pressure altitude, the case's
// own temperature and humidity, and everything derived from them. Every
// setter leaves all derived values recomputed.
//
// Order matters: SetPressureAltitude replaces temperature and density by the
// standard ones and the humidity by 0; SetTemperature keeps pressure and
// humidity; SetRelativeHumidity keeps everything else.
class CAtmosphere : public CStdAtmosphere {
public:
    // Sea level, standard temperature, no humidity; results valid at once.
    CAtmosphere();
    ~CAtmosphere() override = default;

    CAtmosphere(const CAtmosphere&) = default;
    CAtmosphere& operator=(const CAtmosphere&) = default;

    void SetPressureAltitude(double hKm);
    void SetTemperature(double temperatureK);
    // Above 100 is used as 100; negative or NaN as 0.
    void SetRelativeHumidity(double percent);
    void Update();
    void ComputeEnglishUnits();
    // Runs Update and ComputeEnglishUnits, then copies the eleven values.
    void GetResults(AtmosphereResults& results);

    // The air of a case in one pass: the same state and results, bit for bit,
    // as SetPressureAltitude, SetTemperature, SetRelativeHumidity,
    // ComputeEnglishUnits and GetResults in that order, but with one Update
    // instead of three. (Each Update recomputes every derived value from the
    // pressure, temperature, density and humidity alone, so the earlier ones
    // cannot change the outcome; only the standard atmosphere's scratch values
    // end at another probe.)
    void ComputeCaseAir(double pressureAltitudeKm, double temperatureK, double humidityPercent,
                        AtmosphereResults& results);

    double Pressure() const { return m_pressure; }                          // Pa
    double PressureAltitudeKm() const { return m_pressureAltitude; }        // km
    double Density() const { return m_density; }                            // kg/m^3, dry law
    double Temperature() const { return m_temperature; }                    // K
    double SpeedOfSound() const { return m_speedOfSound; }                  // m/s
    double DynamicViscosity() const { return m_dynamicViscosity; }          // Pa s
    double KinematicViscosity() const { return m_kinematicViscosity; }      // m^2/s
    double RelativeHumidity() const { return m_relativeHumidity; }          // percent
    double VaporPressure() const { return m_vaporPressure; }                // Pa
    double SaturationPressure() const { return m_saturationVaporPressure; } // Pa
    double MoistAirDensity() const { return m_moistAirDensity; }            // kg/m^3
    double MoistAirDensityAltitude() const { return m_densityAltitude; }    // km
    double PressureAltitudeFt() const { return m_pressureAltitudeFt; }      // ft
    double TemperatureF() const { return m_temperatureF; }                  // F
    double DensityAltitudeFt() const { return m_densityAltitudeFt; }        // ft

private:
    static double ClampedHumidity(double percent);

    double m_pressure = 0.0;
    double m_pressureAltitude = 0.0;
    double m_density = 0.0;
    double m_temperature = 0.0;
    double m_speedOfSound = 0.0;
    double m_dynamicViscosity = 0.0;
    double m_kinematicViscosity = 0.0;
    double m_relativeHumidity = 0.0;
    double m_vaporPressure = 0.0;
    double m_saturationVaporPressure = 0.0;
    double m_moistAirDensity = 0.0;
    double m_densityAltitude = 0.0;
    double m_pressureAltitudeFt = 0.0;
    double m_temperatureF = 0.0;
    double m_densityAltitudeFt = 0.0;
};
