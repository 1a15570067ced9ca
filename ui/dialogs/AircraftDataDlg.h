#pragma once

#include "ui/dialogs/InputDialog.h"

// "Aircraft Data": airspeed (m/s), engine speed (Hz) and drag area (cm^2).
// Template 203 x 146; exchange order airspeed, engine speed, drag area.
class CAircraftDataDlg : public CInputDialog {
    Q_OBJECT
public:
    CAircraftDataDlg(CUserPrompts& prompts, QWidget* parent);

    QLineEdit* AirspeedEdit() const { return m_airspeedEdit; }
    QLineEdit* EngineSpeedEdit() const { return m_engineSpeedEdit; }
    QLineEdit* DragAreaEdit() const { return m_dragAreaEdit; }

    double m_dragAreaCm2 = 0.0;
    double m_engineSpeedHz = 0.0;
    double m_airspeed = 0.0;  // m/s

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    QLineEdit* m_airspeedEdit;
    QLineEdit* m_engineSpeedEdit;
    QLineEdit* m_dragAreaEdit;
};
