#pragma once

#include "input/InputFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

// One run of a dialog's data exchange: either every field to its control
// (when the dialog opens), or every control to its field, read and checked
// by the input rules (when the user presses OK). The first entry that is
// refused ends a checked exchange: later fields are left alone, and the
// dialog names the refusal and puts the focus on its control.
class CDataExchange {
public:
    explicit CDataExchange(bool saveAndValidate) : m_saveAndValidate(saveAndValidate) {}

    // True while controls go to fields, with checks.
    bool SavesAndValidates() const { return m_saveAndValidate; }

    bool Failed() const { return m_failedControl != nullptr; }
    QLineEdit* FailedControl() const { return m_failedControl; }
    const std::string& Message() const { return m_message; }
    // The refused field's label, as the dialog shows it ("Airspeed - m/s").
    const std::string& FailedFieldName() const { return m_failedFieldName; }

    // Refuses the entry of control, named fieldName, with the message for the user.
    void Fail(QLineEdit* control, std::string message, std::string_view fieldName);

private:
    bool m_saveAndValidate;
    QLineEdit* m_failedControl = nullptr;
    std::string m_message;
    std::string m_failedFieldName;
};

// A double field in its entry's unit: shown as "%.*g" at precision 15,
// read by the field's rule and range. Does nothing once the exchange failed.
void ExchangeDouble(CDataExchange& dx, QLineEdit* control, double& value, const InputFieldInfo& info);
// The blade count: shown as "%u", read as an unsigned integer in its range.
void ExchangeCount(CDataExchange& dx, QLineEdit* control, std::uint32_t& value, const InputFieldInfo& info);
// A text held in Windows-1252, unchecked: characters Windows-1252 cannot
// hold become '?'.
void ExchangeText(CDataExchange& dx, QLineEdit* control, std::string& windows1252);
// A check over entries already read: a refusal fails the exchange on
// control, the field named fieldName.
void CheckEntries(CDataExchange& dx, QLineEdit* control, std::string_view fieldName,
                  const std::optional<std::string>& refusal);
