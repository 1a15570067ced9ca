// The three input dialogs as the person meets them through the "Input Data"
// menu: their layout, what they show, how each entry is read and refused,
// the order the fields are checked in, where the focus goes after a
// refusal, and the ways to leave a dialog without a change.
#include "tests/ui/InputDialogDriver.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/shell/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

#include <functional>

using namespace input_dialogs;
using Shown = CFakePrompts::Shown;

Q_DECLARE_METATYPE(InputField)
Q_DECLARE_METATYPE(CommandId)

namespace {

// A control's label and unit text; an empty unit: none.
struct FieldLayout {
    std::function<QLineEdit*(CInputDialog*)> edit;
    QString label;
    QString unit;
};

QLabel* LabelWithText(const CInputDialog* dialog, const QString& text)
{
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

bool SameRow(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

template <typename Dialog>
std::function<QLineEdit*(CInputDialog*)> Edit(QLineEdit* (Dialog::*accessor)() const)
{
    return [accessor](CInputDialog* dialog) { return (qobject_cast<Dialog*>(dialog)->*accessor)(); };
}

}  // namespace

class InputDialogsTest : public QObject {
    Q_OBJECT

    // Opens a dialog, checks its layout against its template and closes it.
    void CheckLayout(CommandId command, const QString& title, QSize templateSize,
                     const std::vector<FieldLayout>& fields)
    {
        AppFixture fixture;
        CInputDialog* dialog = Open(fixture, command);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);

        const CDialogUnits& units = dialog->Units();
        const QSize size(units.X(templateSize.width()), units.Y(templateSize.height()));
        QCOMPARE(dialog->size(), size);
        QCOMPARE(dialog->minimumSize(), size);
        QCOMPARE(dialog->maximumSize(), size);

        // OK is the default and has the focus; the tab order is OK, Cancel,
        // then the edit controls in the template's order.
        QVERIFY(dialog->OkButton()->isDefault());
        QCOMPARE(dialog->OkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog->CancelButton()->text(), QStringLiteral("Cancel"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->OkButton()));
        std::vector<QWidget*> expectedOrder{dialog->OkButton(), dialog->CancelButton()};
        for (const FieldLayout& field : fields)
            expectedOrder.push_back(field.edit(dialog));
        std::vector<QWidget*> tabOrder{dialog->OkButton()};
        for (QWidget* w = dialog->OkButton()->nextInFocusChain(); w != dialog->OkButton(); w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(dialog))
                tabOrder.push_back(w);
        QCOMPARE(tabOrder, expectedOrder);

        // Each label stands left of its own control on that control's row,
        // each unit right of it; texts fit their boxes.
        std::vector<QLineEdit*> edits;
        for (const FieldLayout& field : fields)
            edits.push_back(field.edit(dialog));
        for (const FieldLayout& field : fields) {
            QLineEdit* edit = field.edit(dialog);
            QVERIFY(edit->hasFrame());
            QVERIFY(edit->height() >= edit->fontMetrics().height() + 4);
            for (const QString& text : {field.label, field.unit}) {
                if (text.isEmpty())
                    continue;
                QLabel* label = LabelWithText(dialog, text);
                QVERIFY2(label != nullptr, qPrintable(text));
                QCOMPARE(label->textFormat(), Qt::PlainText);
                QVERIFY(label->alignment() & Qt::AlignLeft);
                QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(), qPrintable(text));
                QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(text));
                if (text == field.label)
                    QVERIFY2(label->geometry().right() < edit->x(), qPrintable(text));
                else
                    QVERIFY2(label->x() > edit->geometry().right(), qPrintable(text));
                for (QLineEdit* other : edits)
                    QVERIFY2(SameRow(label->geometry(), other->geometry()) == (other == edit), qPrintable(text));
            }
        }
        // Nothing is outside the box or covers anything else.
        const QList<QWidget*> controls = dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(controls.size(), qsizetype(2) + qsizetype(fields.size()) +
                                      std::count_if(fields.begin(), fields.end(), [](const FieldLayout& f) {
                                          return !f.label.isEmpty();
                                      }) +
                                      std::count_if(fields.begin(), fields.end(), [](const FieldLayout& f) {
                                          return !f.unit.isEmpty();
                                      }));
        for (QWidget* control : controls) {
            QVERIFY(dialog->rect().contains(control->geometry()));
            for (QWidget* other : controls)
                QVERIFY(control == other || !control->geometry().intersects(other->geometry()));
        }
        for (QPushButton* button : {dialog->OkButton(), dialog->CancelButton()}) {
            QCOMPARE(button->geometry().right(), dialog->OkButton()->geometry().right());
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        }
        QVERIFY(dialog->OkButton()->geometry().bottom() < dialog->CancelButton()->y());

        // Centred over the main window. Without a window manager Qt assumes
        // a 40-pixel title bar and raises the dialog by that much.
        const QPoint offset = dialog->frameGeometry().center() - fixture.Frame().frameGeometry().center();
        QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 41,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
        dialog->reject();
    }

private slots:
    void init() { AppFixture::ClearSettings(); }

    void caseAtmosphereLayout()
    {
        using D = CCaseAtmosphereDlg;
        CheckLayout(CommandId::EditCaseAndAtmosphere, QStringLiteral("Case Name & Atmosphere Properties"), {311, 188},
                    {{Edit(&D::NameEdit), "Case Name", ""},
                     {Edit(&D::TemperatureEdit), "Temperature", "deg C"},
                     {Edit(&D::PressureAltitudeEdit), "Pressure Altitude", "km"},
                     {Edit(&D::RelativeHumidityEdit), "Relative Humidity", "Percent"}});
    }

    void aircraftDataLayout()
    {
        using D = CAircraftDataDlg;
        CheckLayout(CommandId::EditAircraftData, QStringLiteral("Aircraft Data"), {203, 146},
                    {{Edit(&D::AirspeedEdit), "Airspeed - m/s", ""},
                     {Edit(&D::EngineSpeedEdit), "Engine Speed - Hz", ""},
                     {Edit(&D::DragAreaEdit), "Drag Area - cm^2", ""}});
    }

    void propellerDataLayout()
    {
        using D = CPropellerDataDlg;
        CheckLayout(CommandId::EditPropellerData, QStringLiteral("Propeller Data"), {230, 154},
                    {{Edit(&D::NumBladesEdit), "Number of Blades", ""},
                     {Edit(&D::EffectiveAoaEdit), "Effective AOA - deg", ""},
                     {Edit(&D::ZeroLiftAoaEdit), "Zero Lift AOA - deg", ""},
                     {Edit(&D::DiameterEdit), "Diameter mm", ""},
                     {Edit(&D::StationSpacingEdit), "Station Spacing - mm", ""}});
    }

    // The default case in the dialogs' units, each text as shown.
    void showsTheDefaultCase()
    {
        AppFixture fixture;
        auto* atmosphere = qobject_cast<CCaseAtmosphereDlg*>(Open(fixture, CommandId::EditCaseAndAtmosphere));
        QVERIFY(atmosphere != nullptr);
        QCOMPARE(atmosphere->NameEdit()->text(), QStringLiteral("Default Prop Case - An F2C Example"));
        QCOMPARE(atmosphere->TemperatureEdit()->text(), QStringLiteral("16"));
        QCOMPARE(atmosphere->PressureAltitudeEdit()->text(), QStringLiteral("1"));
        QCOMPARE(atmosphere->RelativeHumidityEdit()->text(), QStringLiteral("50"));
        atmosphere->reject();

        auto* aircraft = qobject_cast<CAircraftDataDlg*>(Open(fixture, CommandId::EditAircraftData));
        QVERIFY(aircraft != nullptr);
        QCOMPARE(aircraft->AirspeedEdit()->text(), QStringLiteral("50"));
        QCOMPARE(aircraft->EngineSpeedEdit()->text(), QStringLiteral("400"));
        QCOMPARE(aircraft->DragAreaEdit()->text(), QStringLiteral("30"));
        aircraft->reject();

        auto* propeller = qobject_cast<CPropellerDataDlg*>(Open(fixture, CommandId::EditPropellerData));
        QVERIFY(propeller != nullptr);
        QCOMPARE(propeller->NumBladesEdit()->text(), QStringLiteral("2"));
        QCOMPARE(propeller->EffectiveAoaEdit()->text(), QStringLiteral("7"));
        QCOMPARE(propeller->ZeroLiftAoaEdit()->text(), QStringLiteral("-5"));
        QCOMPARE(propeller->DiameterEdit()->text(), QStringLiteral("170"));
        QCOMPARE(propeller->StationSpacingEdit()->text(), QStringLiteral("5"));
        propeller->reject();
        QVERIFY(fixture.prompts.shown.empty());
    }

    // Every field of the three dialogs has its tooltip: the input rules'
    // meaning, unit and range for the numbers, a sentence for the name.
    void everyFieldHasItsToolTip()
    {
        AppFixture fixture;
        for (const CommandId command :
             {CommandId::EditCaseAndAtmosphere, CommandId::EditAircraftData, CommandId::EditPropellerData}) {
            CInputDialog* dialog = Open(fixture, command);
            QVERIFY(dialog != nullptr);
            const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
            QVERIFY(!edits.isEmpty());
            for (QLineEdit* edit : edits)
                QVERIFY2(!edit->toolTip().isEmpty(), qPrintable(dialog->windowTitle()));
            for (const InputFieldInfo& info : InputFields())
                if (QLineEdit* edit = input_dialogs::EditOf(dialog, info.field))
                    QCOMPARE(edit->toolTip(), ToQString(FieldToolTip(info)));
            dialog->reject();
        }
        QVERIFY(fixture.prompts.shown.empty());
    }

    // Values from outside (a case file) are shown with 15 significant
    // digits and without complaint when out of range; the range is checked
    // on OK, and the 15 digits shown are what OK reads back.
    void showsAnyValueAndChecksOnlyOnOk()
    {
        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        document.m_case.m_effectiveAoa = 0.1;  // rad
        document.m_case.m_dragArea = 1e-20;    // m^2: 1e-16 cm^2
        document.m_case.m_temperature = 100.0;
        auto* propeller = qobject_cast<CPropellerDataDlg*>(Open(fixture, CommandId::EditPropellerData));
        QVERIFY(propeller != nullptr);
        QCOMPARE(propeller->EffectiveAoaEdit()->text(), QStringLiteral("5.72957795130823"));
        ClickOk(propeller);
        QVERIFY(OpenDialog() == nullptr);
        QCOMPARE(document.m_case.m_effectiveAoa, 5.72957795130823 * 0.017453292519943295);
        QVERIFY(document.m_case.m_effectiveAoa != 0.1);

        auto* aircraft = qobject_cast<CAircraftDataDlg*>(Open(fixture, CommandId::EditAircraftData));
        QVERIFY(aircraft != nullptr);
        QCOMPARE(aircraft->DragAreaEdit()->text(), QStringLiteral("1e-16"));
        aircraft->reject();

        auto* atmosphere = qobject_cast<CCaseAtmosphereDlg*>(Open(fixture, CommandId::EditCaseAndAtmosphere));
        QVERIFY(atmosphere != nullptr);
        QCOMPARE(atmosphere->TemperatureEdit()->text(), QStringLiteral("100"));
        QVERIFY(fixture.prompts.shown.empty());
        ClickOk(atmosphere);
        QCOMPARE(fixture.prompts.Messages(Shown::Error),
                 std::vector<std::string>{"Please enter a number between -45 and 40."});
        QCOMPARE(OpenDialog(), atmosphere);
        atmosphere->reject();
    }

    // One entry typed into one field, then OK: either the field's value in
    // the case, or the message, with the dialog open, the focus on the
    // field, all its text selected and the document untouched.
    void fieldEntries_data()
    {
        QTest::addColumn<InputField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::addColumn<double>("caseValue");

        using F = InputField;
        const QString number = QStringLiteral("Please enter a number.");
        const QString positive = QStringLiteral("Please enter a positive integer.");
        const QString blades = QStringLiteral("Please enter an integer between 1 and 25.");
        QTest::newRow("humidity 1e2") << F::RelativeHumidity << "1e2" << "" << 100.0;
        QTest::newRow("humidity with blanks") << F::RelativeHumidity << " 50 " << "" << 50.0;
        QTest::newRow("humidity 0") << F::RelativeHumidity << "0" << "" << 0.0;
        QTest::newRow("humidity 50%") << F::RelativeHumidity << "50%" << number << 0.0;
        QTest::newRow("humidity -0") << F::RelativeHumidity << "-0" << number << 0.0;
        QTest::newRow("humidity .0") << F::RelativeHumidity << ".0" << number << 0.0;
        QTest::newRow("humidity empty") << F::RelativeHumidity << "" << number << 0.0;
        QTest::newRow("humidity 100.5")
            << F::RelativeHumidity << "100.5" << "Please enter a number between 0 and 100." << 0.0;
        QTest::newRow("temperature -45") << F::Temperature << "-45" << "" << -45.0;
        QTest::newRow("temperature 40") << F::Temperature << "40" << "" << 40.0;
        QTest::newRow("temperature 41")
            << F::Temperature << "41" << "Please enter a number between -45 and 40." << 0.0;
        QTest::newRow("temperature nan") << F::Temperature << "nan" << number << 0.0;
        QTest::newRow("pressure altitude -2.5")
            << F::PressureAltitude << "-2.5" << "Please enter a number between -2 and 5." << 0.0;
        QTest::newRow("pressure altitude 0.25") << F::PressureAltitude << "0.25" << "" << 0.25;
        QTest::newRow("airspeed 2") << F::Airspeed << "2" << "" << 2.0;
        QTest::newRow("airspeed 200") << F::Airspeed << "200" << "" << 200.0;
        QTest::newRow("airspeed 1.99")
            << F::Airspeed << "1.99" << "Please enter a number between 2 and 200." << 0.0;
        QTest::newRow("engine speed 5e2") << F::EngineSpeed << "5e2" << "" << 500.0;
        QTest::newRow("engine speed 49")
            << F::EngineSpeed << "49" << "Please enter a number between 50 and 500." << 0.0;
        QTest::newRow("drag area 0.05")
            << F::DragArea << "0.05" << "Please enter a number between 0.1 and 2000." << 0.0;
        QTest::newRow("drag area 30cm") << F::DragArea << "30cm" << number << 0.0;
        QTest::newRow("blades 2.5") << F::NumBlades << "2.5" << positive << 0.0;
        QTest::newRow("blades -1") << F::NumBlades << "-1" << positive << 0.0;
        QTest::newRow("blades 0") << F::NumBlades << "0" << blades << 0.0;
        QTest::newRow("blades 26") << F::NumBlades << "26" << blades << 0.0;
        QTest::newRow("blades 4294967298") << F::NumBlades << "4294967298" << blades << 0.0;
        QTest::newRow("blades +3") << F::NumBlades << "+3" << "" << 3.0;
        QTest::newRow("blades 1") << F::NumBlades << "1" << "" << 1.0;
        QTest::newRow("blades 25") << F::NumBlades << "25" << "" << 25.0;
        QTest::newRow("spacing 1") << F::StationSpacing << "1" << "" << 0.001;
        QTest::newRow("spacing 25") << F::StationSpacing << "25" << "" << 25.0 * 0.001;
        QTest::newRow("spacing 0.9")
            << F::StationSpacing << "0.9" << "Please enter a number between 1 and 25." << 0.0;
        QTest::newRow("zero lift -10.5")
            << F::ZeroLiftAoa << "-10.5" << "Please enter a number between -10 and 5." << 0.0;
        QTest::newRow("effective 25.5")
            << F::EffectiveAoa << "25.5" << "Please enter a number between -5 and 25." << 0.0;
        QTest::newRow("diameter 49")
            << F::Diameter << "49" << "Please enter a number between 50 and 500." << 0.0;
        QTest::newRow("diameter 500") << F::Diameter << "500" << "" << 500.0 * 0.001;
    }

    void fieldEntries()
    {
        QFETCH(InputField, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(double, caseValue);

        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const DocumentState before(document);
        UpdateCounter updates(document);
        CInputDialog* dialog = Open(fixture, CommandOf(field));
        QVERIFY(dialog != nullptr);
        QLineEdit* edit = EditOf(dialog, field);
        Type(edit, text);
        QCOMPARE(edit->text(), text);
        ClickOk(dialog);

        if (message.isEmpty()) {
            QVERIFY(fixture.prompts.shown.empty());
            QVERIFY(OpenDialog() == nullptr);
            QCOMPARE(CaseInput(document.m_case, field), caseValue);
            QCOMPARE(updates.updates, 1);
            QVERIFY(document.IsModified());
            return;
        }
        QCOMPARE(fixture.prompts.Messages(Shown::Error), std::vector<std::string>{message.toStdString()});
        QCOMPARE(OpenDialog(), dialog);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->selectedText(), text);
        QCOMPARE(updates.updates, 0);
        QVERIFY(DocumentState(document) == before);

        // Corrected in place, OK goes through.
        Type(edit, EditText(document, field));
        ClickOk(dialog);
        QVERIFY(OpenDialog() == nullptr);
        QCOMPARE(updates.updates, 1);
    }

    // All fields of a dialog refused at once: each OK names only the first
    // in the exchange order, whatever the tab order; correcting it moves
    // the refusal to the next.
    void exchangeOrder_data()
    {
        QTest::addColumn<CommandId>("command");
        QTest::addColumn<std::vector<InputField>>("order");
        QTest::addColumn<QStringList>("bad");  // in the same order
        QTest::addColumn<QStringList>("messages");
        using F = InputField;
        const QString number = QStringLiteral("Please enter a number.");
        QTest::newRow("case and atmosphere")
            << CommandId::EditCaseAndAtmosphere
            << std::vector<F>{F::PressureAltitude, F::RelativeHumidity, F::Temperature}
            << QStringList{"6", "101", "41"}
            << QStringList{"Please enter a number between -2 and 5.", "Please enter a number between 0 and 100.",
                           "Please enter a number between -45 and 40."};
        QTest::newRow("aircraft") << CommandId::EditAircraftData
                                  << std::vector<F>{F::Airspeed, F::EngineSpeed, F::DragArea}
                                  << QStringList{"1", "x", "0"}
                                  << QStringList{"Please enter a number between 2 and 200.", number,
                                                 "Please enter a number between 0.1 and 2000."};
        QTest::newRow("propeller")
            << CommandId::EditPropellerData
            << std::vector<F>{F::Diameter, F::NumBlades, F::EffectiveAoa, F::ZeroLiftAoa, F::StationSpacing}
            << QStringList{"20", "0", "-6", "6", "0.5"}
            << QStringList{"Please enter a number between 50 and 500.", "Please enter an integer between 1 and 25.",
                           "Please enter a number between -5 and 25.", "Please enter a number between -10 and 5.",
                           "Please enter a number between 1 and 25."};
    }

    void exchangeOrder()
    {
        QFETCH(CommandId, command);
        QFETCH(std::vector<InputField>, order);
        QFETCH(QStringList, bad);
        QFETCH(QStringList, messages);

        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        CInputDialog* dialog = Open(fixture, command);
        QVERIFY(dialog != nullptr);
        // Typed last field first, so neither typing nor tab order decides.
        for (std::size_t i = order.size(); i-- > 0;)
            Type(EditOf(dialog, order[i]), bad[static_cast<qsizetype>(i)]);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const auto row = static_cast<qsizetype>(i);
            QLineEdit* edit = EditOf(dialog, order[i]);
            ClickOk(dialog);
            QCOMPARE(fixture.prompts.Messages(Shown::Error).size(), i + 1);
            QCOMPARE(fixture.prompts.Messages(Shown::Error).back(), messages[row].toStdString());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
            QCOMPARE(edit->selectedText(), bad[row]);
            QCOMPARE(OpenDialog(), dialog);
            Type(edit, EditText(document, order[i]));
        }
        ClickOk(dialog);
        QVERIFY(OpenDialog() == nullptr);
        QCOMPARE(fixture.prompts.Messages(Shown::Error).size(), order.size());
    }

    // Cancel, Escape and the close box, after a good change in one field
    // and a refusal in another: the document exactly as it was, not
    // recomputed.
    void discardedChanges_data()
    {
        QTest::addColumn<CommandId>("command");
        QTest::addColumn<InputField>("changed");
        QTest::addColumn<QString>("changedText");
        QTest::addColumn<InputField>("refused");
        QTest::addColumn<QString>("refusedText");
        QTest::addColumn<QString>("way");
        using F = InputField;
        const struct {
            const char* name;
            CommandId command;
            F changed;
            const char* changedText;
            F refused;
            const char* refusedText;
        } dialogs[] = {
            {"case", CommandId::EditCaseAndAtmosphere, F::Temperature, "20", F::PressureAltitude, "9"},
            {"aircraft", CommandId::EditAircraftData, F::Airspeed, "60", F::DragArea, "0"},
            {"propeller", CommandId::EditPropellerData, F::Diameter, "180", F::NumBlades, "0"},
        };
        for (const auto& d : dialogs)
            for (const char* way : {"cancel", "escape", "close box"})
                QTest::addRow("%s, %s", d.name, way) << d.command << d.changed << QString::fromLatin1(d.changedText)
                                                    << d.refused << QString::fromLatin1(d.refusedText)
                                                    << QString::fromLatin1(way);
    }

    void discardedChanges()
    {
        QFETCH(CommandId, command);
        QFETCH(InputField, changed);
        QFETCH(QString, changedText);
        QFETCH(InputField, refused);
        QFETCH(QString, refusedText);
        QFETCH(QString, way);

        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const DocumentState before(document);
        UpdateCounter updates(document);
        CInputDialog* dialog = Open(fixture, command);
        QVERIFY(dialog != nullptr);
        Type(EditOf(dialog, changed), changedText);
        if (command == CommandId::EditCaseAndAtmosphere)
            Type(qobject_cast<CCaseAtmosphereDlg*>(dialog)->NameEdit(), QStringLiteral("Another name"));
        Type(EditOf(dialog, refused), refusedText);
        ClickOk(dialog);
        QCOMPARE(fixture.prompts.Messages(Shown::Error).size(), std::size_t{1});
        QCOMPARE(OpenDialog(), dialog);

        if (way == QLatin1String("cancel"))
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        else if (way == QLatin1String("escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            dialog->close();
        AppFixture::Flush();
        QVERIFY(OpenDialog() == nullptr);
        QCOMPARE(updates.updates, 0);
        QVERIFY(DocumentState(document) == before);
        QCOMPARE(fixture.prompts.shown.size(), std::size_t{1});
    }

private:
    // The text the dialog showed for a field of the document.
    static QString EditText(const CTavrinDoc& document, InputField field)
    {
        return QString::fromStdString(EntryText(document.m_case, FieldInfo(field)));
    }
};

TAVRA_UI_TEST(InputDialogsTest);
#include "InputDialogsTest.moc"
