#include "ui/dialogs/AircraftDataDlg.h"

#include "input/InputFields.h"
#include "ui/dialogs/DataExchange.h"
#include "ui/shell/Resources.h"

CAircraftDataDlg::CAircraftDataDlg(CUserPrompts& prompts, QWidget* parent)
    : CInputDialog(prompts, parent, res::kAircraftDataTitle, {203, 146}, 146)
{
    m_airspeedEdit = AddEdit(83, 41, 85, 16);
    m_engineSpeedEdit = AddEdit(84, 65, 85, 16);
    m_dragAreaEdit = AddEdit(83, 90, 85, 16);
    AddLabel(19, 42, 57, 11, FieldInfo(InputField::Airspeed).label);
    AddLabel(15, 71, 66, 13, FieldInfo(InputField::EngineSpeed).label);
    AddLabel(17, 92, 59, 10, FieldInfo(InputField::DragArea).label);
}

void CAircraftDataDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeDouble(dx, m_airspeedEdit, m_airspeed, FieldInfo(InputField::Airspeed));
    ExchangeDouble(dx, m_engineSpeedEdit, m_engineSpeedHz, FieldInfo(InputField::EngineSpeed));
    ExchangeDouble(dx, m_dragAreaEdit, m_dragAreaCm2, FieldInfo(InputField::DragArea));
}
