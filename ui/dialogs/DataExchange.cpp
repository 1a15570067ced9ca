#include "ui/dialogs/DataExchange.h"

#include "text/Windows1252.h"
#include "ui/shell/QtText.h"

#include <QLineEdit>

namespace {

// The control's text as the document's 8-bit characters: one byte per
// character, so the rules' first 31 characters are the typed ones.
std::string ControlText(const QLineEdit* control)
{
    return Utf16ToWindows1252(control->text().toStdU16String());
}

void SetControlText(QLineEdit* control, const std::string& utf8)
{
    control->setText(ToQString(utf8));
}

}  // namespace

void CDataExchange::Fail(QLineEdit* control, std::string message, std::string_view fieldName)
{
    m_failedControl = control;
    m_message = std::move(message);
    m_failedFieldName = std::string(fieldName);
}

void ExchangeDouble(CDataExchange& dx, QLineEdit* control, double& value, const InputFieldInfo& info)
{
    if (dx.Failed())
        return;
    if (!dx.SavesAndValidates()) {
        SetControlText(control, FormatDoubleField(value));
        control->setToolTip(ToQString(FieldToolTip(info)));
        return;
    }
    FieldResult<double> read = ReadDoubleField(ControlText(control), RangeOf(info));
    if (!read) {
        dx.Fail(control, std::move(read.message), info.label);
        return;
    }
    value = *read.value;
}

void ExchangeCount(CDataExchange& dx, QLineEdit* control, std::uint32_t& value, const InputFieldInfo& info)
{
    if (dx.Failed())
        return;
    if (!dx.SavesAndValidates()) {
        SetControlText(control, FormatUnsignedField(value));
        control->setToolTip(ToQString(FieldToolTip(info)));
        return;
    }
    FieldResult<std::uint32_t> read = ReadUnsignedField(ControlText(control), CountRangeOf(info));
    if (!read) {
        dx.Fail(control, std::move(read.message), info.label);
        return;
    }
    value = *read.value;
}

void ExchangeText(CDataExchange& dx, QLineEdit* control, std::string& windows1252)
{
    if (dx.Failed())
        return;
    if (!dx.SavesAndValidates()) {
        SetControlText(control, Windows1252ToUtf8(windows1252));
        return;
    }
    windows1252 = ControlText(control);
}

void CheckEntries(CDataExchange& dx, QLineEdit* control, std::string_view fieldName,
                  const std::optional<std::string>& refusal)
{
    if (dx.Failed() || !dx.SavesAndValidates() || !refusal)
        return;
    dx.Fail(control, *refusal, fieldName);
}
