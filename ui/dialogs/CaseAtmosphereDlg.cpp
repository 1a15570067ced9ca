#include "ui/dialogs/CaseAtmosphereDlg.h"

#include "input/InputFields.h"
#include "ui/dialogs/DataExchange.h"
#include "ui/shell/Resources.h"

#include <QLineEdit>

CCaseAtmosphereDlg::CCaseAtmosphereDlg(CUserPrompts& prompts, QWidget* parent)
    : CInputDialog(prompts, parent, res::kCaseAtmosphereTitle, {311, 188}, 254)
{
    m_nameEdit = AddEdit(87, 31, 118, 12);
    m_nameEdit->setToolTip(tr("The case's name: it heads the report, and its first 16 characters name "
                              "the text reports that each save writes."));
    AddLabel(21, 33, 58, 12, res::kCaseNameLabel);
    m_temperatureEdit = AddEdit(87, 57, 48, 16);
    AddLabel(19, 58, 56, 15, FieldInfo(InputField::Temperature).label);
    AddLabel(147, 57, 52, 16, res::kTemperatureUnit);
    m_pressureAltitudeEdit = AddEdit(87, 84, 50, 15);
    AddLabel(21, 84, 56, 13, FieldInfo(InputField::PressureAltitude).label);
    AddLabel(145, 86, 32, 13, res::kPressureAltitudeUnit);
    m_relativeHumidityEdit = AddEdit(89, 116, 48, 14);
    AddLabel(21, 120, 55, 11, FieldInfo(InputField::RelativeHumidity).label);
    AddLabel(145, 119, 43, 11, res::kRelativeHumidityUnit);
}

void CCaseAtmosphereDlg::DoDataExchange(CDataExchange& dx)
{
    ExchangeText(dx, m_nameEdit, m_name);
    ExchangeDouble(dx, m_pressureAltitudeEdit, m_pressureAltitudeKm, FieldInfo(InputField::PressureAltitude));
    ExchangeDouble(dx, m_relativeHumidityEdit, m_humidityPercent, FieldInfo(InputField::RelativeHumidity));
    ExchangeDouble(dx, m_temperatureEdit, m_temperatureC, FieldInfo(InputField::Temperature));
}
