#pragma once

#include "document/TavrinDoc.h"
#include "input/InputFields.h"
#include "tests/support/CaseInput.h"
#include "tests/ui/AppFixture.h"
#include "ui/dialogs/AircraftDataDlg.h"
#include "ui/dialogs/CaseAtmosphereDlg.h"
#include "ui/dialogs/PropellerDataDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Drives the input dialogs as a person does: through the "Input Data"
// commands, clicking into an edit control, selecting its text and typing.
namespace input_dialogs {

inline CommandId CommandOf(InputField field)
{
    switch (field) {
    case InputField::PressureAltitude:
    case InputField::RelativeHumidity:
    case InputField::Temperature: return CommandId::EditCaseAndAtmosphere;
    case InputField::DragArea:
    case InputField::EngineSpeed:
    case InputField::Airspeed: return CommandId::EditAircraftData;
    case InputField::ZeroLiftAoa:
    case InputField::StationSpacing:
    case InputField::EffectiveAoa:
    case InputField::Diameter:
    case InputField::NumBlades: return CommandId::EditPropellerData;
    }
    throw std::logic_error("unknown field");
}

// The open input dialog, or null.
inline CInputDialog* OpenDialog()
{
    return qobject_cast<CInputDialog*>(QApplication::activeModalWidget());
}

inline CInputDialog* Open(AppFixture& fixture, CommandId command)
{
    fixture.Trigger(command);
    return OpenDialog();
}

// The edit control of a field in the dialog that holds it.
inline QLineEdit* EditOf(CInputDialog* dialog, InputField field)
{
    if (auto* d = qobject_cast<CCaseAtmosphereDlg*>(dialog)) {
        switch (field) {
        case InputField::PressureAltitude: return d->PressureAltitudeEdit();
        case InputField::RelativeHumidity: return d->RelativeHumidityEdit();
        case InputField::Temperature: return d->TemperatureEdit();
        default: break;
        }
    }
    if (auto* d = qobject_cast<CAircraftDataDlg*>(dialog)) {
        switch (field) {
        case InputField::DragArea: return d->DragAreaEdit();
        case InputField::EngineSpeed: return d->EngineSpeedEdit();
        case InputField::Airspeed: return d->AirspeedEdit();
        default: break;
        }
    }
    if (auto* d = qobject_cast<CPropellerDataDlg*>(dialog)) {
        switch (field) {
        case InputField::ZeroLiftAoa: return d->ZeroLiftAoaEdit();
        case InputField::StationSpacing: return d->StationSpacingEdit();
        case InputField::EffectiveAoa: return d->EffectiveAoaEdit();
        case InputField::Diameter: return d->DiameterEdit();
        case InputField::NumBlades: return d->NumBladesEdit();
        default: break;
        }
    }
    return nullptr;
}

// Replaces the control's text by typing: click, select all, type (or delete).
// keyClicks knows only ASCII keys; other characters arrive as key events
// carrying their text, as from a keyboard layout that has them.
inline void Type(QLineEdit* edit, const QString& text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(edit, text);
        return;
    }
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline void ClickOk(CInputDialog* dialog)
{
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    AppFixture::Flush();
}

// Everything of a document an input command may change, bit for bit.
struct DocumentState {
    std::vector<std::uint64_t> inputBits;
    bool anglesInDegrees = false;
    std::string caseName;
    std::int32_t reportCounter = 0;
    std::string reportFileName;
    std::string timeStamp;
    bool modified = false;

    explicit DocumentState(const CTavrinDoc& document)
        : anglesInDegrees(document.m_case.m_anglesInDegrees), caseName(document.m_caseName),
          reportCounter(document.m_reportCounter), reportFileName(document.m_reportFileName),
          timeStamp(document.m_timeStamp), modified(document.IsModified())
    {
        for (const InputFieldInfo& info : InputFields())
            inputBits.push_back(std::bit_cast<std::uint64_t>(CaseInput(document.m_case, info.field)));
    }
    bool operator==(const DocumentState&) const = default;
};

// Counts the redraw requests a document sends, one per recompute.
class UpdateCounter : public CDocumentView {
public:
    explicit UpdateCounter(CTavrinDoc& document) : m_document(document) { m_document.AddView(this); }
    ~UpdateCounter() override { m_document.RemoveView(this); }
    UpdateCounter(const UpdateCounter&) = delete;
    UpdateCounter& operator=(const UpdateCounter&) = delete;

    void OnUpdate(CDocumentView*) override { ++updates; }
    int updates = 0;

private:
    CTavrinDoc& m_document;
};

}  // namespace input_dialogs
