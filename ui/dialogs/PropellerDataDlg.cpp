#include "ui/dialogs/PropellerDataDlg.h"

#include "input/InputFields.h"
#include "ui/dialogs/DataExchange.h"
#include "ui/shell/Resources.h"

CPropellerDataDlg::CPropellerDataDlg(CUserPrompts& prompts, QWidget* parent)
    : CInputDialog(prompts, parent, res::kPropellerDataTitle, {230, 154}, 173)
{
    m_numBladesEdit = AddEdit(113, 48, 91, 14);
    m_effectiveAoaEdit = AddEdit(113, 67, 91, 14);
    m_zeroLiftAoaEdit = AddEdit(114, 84, 91, 14);
    m_diameterEdit = AddEdit(113, 105, 91, 14);
    m_stationSpacingEdit = AddEdit(115, 126, 91, 14);
    AddLabel(20, 49, 81, 14, FieldInfo(InputField::NumBlades).label);
    AddLabel(21, 68, 81, 14, FieldInfo(InputField::EffectiveAoa).label);
    AddLabel(19, 86, 81, 14, FieldInfo(InputField::ZeroLiftAoa).label);
    AddLabel(21, 105, 81, 12, FieldInfo(InputField::Diameter).label);
    AddLabel(19, 124, 81, 14, FieldInfo(InputField::StationSpacing).label);
}

void CPropellerDataDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeDouble(dx, m_diameterEdit, m_diameterMm, FieldInfo(InputField::Diameter));
    ExchangeCount(dx, m_numBladesEdit, m_blades, FieldInfo(InputField::NumBlades));
    ExchangeDouble(dx, m_effectiveAoaEdit, m_effectiveAoaDeg, FieldInfo(InputField::EffectiveAoa));
    ExchangeDouble(dx, m_zeroLiftAoaEdit, m_zeroLiftAoaDeg, FieldInfo(InputField::ZeroLiftAoa));
    ExchangeDouble(dx, m_stationSpacingEdit, m_stationSpacingMm, FieldInfo(InputField::StationSpacing));
    // The ranges alone let a large diameter at a small spacing ask for more
    // stations than the document's table holds.
    if (dx.SavesAndValidates())
        CheckEntries(dx, m_stationSpacingEdit, FieldInfo(InputField::StationSpacing).label,
                     WhyNotComputableEntry(m_diameterMm, m_stationSpacingMm));
}
