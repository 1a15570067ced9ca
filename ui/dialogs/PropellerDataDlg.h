#pragma once

#include "ui/dialogs/InputDialog.h"

#include <cstdint>

// "Propeller Data": number of blades, the two angles of attack (degrees),
// diameter and station spacing (mm). Template 230 x 154; exchange order
// diameter, number of blades, effective AOA, zero-lift AOA, station spacing.
// A diameter and spacing that need more blade stations than a document
// holds (100) are refused on the station spacing.
class CPropellerDataDlg : public CInputDialog {
    Q_OBJECT
public:
    CPropellerDataDlg(CUserPrompts& prompts, QWidget* parent);

    QLineEdit* NumBladesEdit() const { return m_numBladesEdit; }
    QLineEdit* EffectiveAoaEdit() const { return m_effectiveAoaEdit; }
    QLineEdit* ZeroLiftAoaEdit() const { return m_zeroLiftAoaEdit; }
    QLineEdit* DiameterEdit() const { return m_diameterEdit; }
    QLineEdit* StationSpacingEdit() const { return m_stationSpacingEdit; }

    std::uint32_t m_blades = 0;
    double m_stationSpacingMm = 0.0;
    double m_zeroLiftAoaDeg = 0.0;
    double m_effectiveAoaDeg = 0.0;
    double m_diameterMm = 0.0;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    QLineEdit* m_numBladesEdit;
    QLineEdit* m_effectiveAoaEdit;
    QLineEdit* m_zeroLiftAoaEdit;
    QLineEdit* m_diameterEdit;
    QLineEdit* m_stationSpacingEdit;
};
