#pragma once

#include "ui/dialogs/InputDialog.h"

#include <string>

// "Case Name & Atmosphere Properties": the case name and the air, in the
// case's own units (km, percent, degrees C). Template 311 x 188; exchange
// order name, pressure altitude, relative humidity, temperature.
class CCaseAtmosphereDlg : public CInputDialog {
    Q_OBJECT
public:
    CCaseAtmosphereDlg(CUserPrompts& prompts, QWidget* parent);

    QLineEdit* NameEdit() const { return m_nameEdit; }
    QLineEdit* TemperatureEdit() const { return m_temperatureEdit; }
    QLineEdit* PressureAltitudeEdit() const { return m_pressureAltitudeEdit; }
    QLineEdit* RelativeHumidityEdit() const { return m_relativeHumidityEdit; }

    std::string m_name;  // Windows-1252; any text, the empty one too
    double m_pressureAltitudeKm = 0.0;
    double m_humidityPercent = 0.0;
    double m_temperatureC = 0.0;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    QLineEdit* m_nameEdit;
    QLineEdit* m_temperatureEdit;
    QLineEdit* m_pressureAltitudeEdit;
    QLineEdit* m_relativeHumidityEdit;
};
