// The three "Input Data" commands end to end: what an OK writes into the
// case (multiplications only, angles through degrees), the recompute it
// runs, the report counter's reset on a new name, names in Windows-1252,
// the refusal of more blade stations than a document holds, and the real
// message box that names a refusal.
#include "propeller/StationSweep.h"
#include "tests/ui/InputDialogDriver.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/shell/QtUserPrompts.h"

#include <QMessageBox>
#include <QTimer>

#include <optional>

using namespace input_dialogs;
using Shown = CFakePrompts::Shown;

Q_DECLARE_METATYPE(CommandId)

class InputCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { AppFixture::ClearSettings(); }

    // Enter at once (OK has the focus) on the default case: one
    // recompute, the document modified, every input bit for bit as it was
    // (-5 and 7 degrees come back as the same radians).
    void okWithoutChange_data()
    {
        QTest::addColumn<CommandId>("command");
        QTest::newRow("case and atmosphere") << CommandId::EditCaseAndAtmosphere;
        QTest::newRow("aircraft") << CommandId::EditAircraftData;
        QTest::newRow("propeller") << CommandId::EditPropellerData;
    }

    void okWithoutChange()
    {
        QFETCH(CommandId, command);
        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        QVERIFY(!document.IsModified());
        const DocumentState before(document);
        std::optional<UpdateCounter> counter(std::in_place, document);
        const UpdateCounter& updates = *counter;
        CInputDialog* dialog = Open(fixture, command);
        QVERIFY(dialog != nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->OkButton()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        AppFixture::Flush();

        QVERIFY(OpenDialog() == nullptr);
        QCOMPARE(updates.updates, 1);
        QVERIFY(document.IsModified());
        DocumentState after(document);
        QCOMPARE(after.inputBits, before.inputBits);
        QVERIFY(!document.m_case.m_anglesInDegrees);
        QCOMPARE(after.caseName, before.caseName);
        QCOMPARE(after.reportCounter, before.reportCounter);
        QCOMPARE(document.m_case.m_zeroLiftAoa, -5.0 * 0.017453292519943295);
        QCOMPARE(document.m_case.m_effectiveAoa, 7.0 * 0.017453292519943295);
        QVERIFY(fixture.prompts.shown.empty());
        // Closing now asks to save.
        counter.reset();
        fixture.prompts.yesNoCancelAnswers = {CUserPrompts::Answer::No};
        fixture.Trigger(CommandId::FileClose);
        QCOMPARE(fixture.prompts.Messages(Shown::YesNoCancel), std::vector<std::string>{"Save changes to Tavras1?"});
    }

    // Typed values reach the case in its units by one multiplication each,
    // the angles by the case's own degrees-to-radians factor; the
    // recompute sees them, and the dialogs show them again as typed.
    void conversionsOnOk()
    {
        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const CPropellerCase& c = document.m_case;
        UpdateCounter updates(document);

        auto* propeller = qobject_cast<CPropellerDataDlg*>(Open(fixture, CommandId::EditPropellerData));
        QVERIFY(propeller != nullptr);
        Type(propeller->DiameterEdit(), QStringLiteral("200"));
        Type(propeller->StationSpacingEdit(), QStringLiteral("2.5"));
        Type(propeller->EffectiveAoaEdit(), QStringLiteral("6.3"));
        Type(propeller->ZeroLiftAoaEdit(), QStringLiteral("-4.1"));
        Type(propeller->NumBladesEdit(), QStringLiteral("3"));
        ClickOk(propeller);
        QVERIFY(OpenDialog() == nullptr);
        QCOMPARE(c.m_diameter, 200.0 * 0.001);
        QCOMPARE(c.m_stationSpacing, 2.5 * 0.001);
        QCOMPARE(c.m_effectiveAoa, 6.3 * 0.017453292519943295);
        QCOMPARE(c.m_zeroLiftAoa, -4.1 * 0.017453292519943295);
        QVERIFY(!c.m_anglesInDegrees);
        QCOMPARE(c.m_numBlades, 3u);
        QCOMPARE(c.m_numStations, 38u);  // 100 mm / 2.5 mm, less the two within the 5 mm hub
        QCOMPARE(updates.updates, 1);

        auto* aircraft = qobject_cast<CAircraftDataDlg*>(Open(fixture, CommandId::EditAircraftData));
        QVERIFY(aircraft != nullptr);
        Type(aircraft->DragAreaEdit(), QStringLiteral("27.3"));
        Type(aircraft->EngineSpeedEdit(), QStringLiteral("450.5"));
        Type(aircraft->AirspeedEdit(), QStringLiteral("61.2"));
        ClickOk(aircraft);
        QVERIFY(OpenDialog() == nullptr);
        QCOMPARE(c.m_dragArea, 27.3 * 0.0001);
        QCOMPARE(c.m_engineSpeed, 450.5);
        QCOMPARE(c.m_airspeed, 61.2);
        QCOMPARE(c.m_advancePerRev, 61.2 / 450.5);
        QCOMPARE(updates.updates, 2);

        auto* atmosphere = qobject_cast<CCaseAtmosphereDlg*>(Open(fixture, CommandId::EditCaseAndAtmosphere));
        QVERIFY(atmosphere != nullptr);
        Type(atmosphere->TemperatureEdit(), QStringLiteral("-12.5"));
        Type(atmosphere->PressureAltitudeEdit(), QStringLiteral("2.25"));
        Type(atmosphere->RelativeHumidityEdit(), QStringLiteral("85"));
        ClickOk(atmosphere);
        QVERIFY(OpenDialog() == nullptr);
        QCOMPARE(c.m_temperature, -12.5);
        QCOMPARE(c.m_pressureAltitude, 2.25);
        QCOMPARE(c.m_relativeHumidity, 85.0);
        QCOMPARE(c.m_atmResults.relativeHumidity, 85.0);
        QCOMPARE(updates.updates, 3);

        propeller = qobject_cast<CPropellerDataDlg*>(Open(fixture, CommandId::EditPropellerData));
        QVERIFY(propeller != nullptr);
        QCOMPARE(propeller->DiameterEdit()->text(), QStringLiteral("200"));
        QCOMPARE(propeller->StationSpacingEdit()->text(), QStringLiteral("2.5"));
        QCOMPARE(propeller->EffectiveAoaEdit()->text(), QStringLiteral("6.3"));
        QCOMPARE(propeller->ZeroLiftAoaEdit()->text(), QStringLiteral("-4.1"));
        QCOMPARE(propeller->NumBladesEdit()->text(), QStringLiteral("3"));
        propeller->reject();
        aircraft = qobject_cast<CAircraftDataDlg*>(Open(fixture, CommandId::EditAircraftData));
        QVERIFY(aircraft != nullptr);
        QCOMPARE(aircraft->DragAreaEdit()->text(), QStringLiteral("27.3"));
        aircraft->reject();
        QVERIFY(fixture.prompts.shown.empty());
    }

    // A name that differs in any byte, letter case included, restarts the
    // report counter at 1; the same name leaves it; the empty name is a name.
    void nameChangeResetsReportCounter()
    {
        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const auto confirmName = [&](const QString* typed) {
            auto* dialog = qobject_cast<CCaseAtmosphereDlg*>(Open(fixture, CommandId::EditCaseAndAtmosphere));
            QVERIFY(dialog != nullptr);
            if (typed != nullptr)
                Type(dialog->NameEdit(), *typed);
            ClickOk(dialog);
            QVERIFY(OpenDialog() == nullptr);
        };

        document.m_reportCounter = 5;
        confirmName(nullptr);
        QCOMPARE(document.m_reportCounter, 5);
        QCOMPARE(document.m_reportFileName, std::string("Default Prop Cas05.txt"));

        const QString sameName = QStringLiteral("Default Prop Case - An F2C Example");
        confirmName(&sameName);
        QCOMPARE(document.m_reportCounter, 5);

        const QString lowerCase = QStringLiteral("default prop case - an f2c example");
        confirmName(&lowerCase);
        QCOMPARE(document.m_caseName, lowerCase.toStdString());
        QCOMPARE(document.m_reportCounter, 1);
        QCOMPARE(document.m_reportFileName, std::string("default prop cas01.txt"));

        document.m_reportCounter = 7;
        const QString empty;
        confirmName(&empty);
        QCOMPARE(document.m_caseName, std::string());
        QCOMPARE(document.m_reportCounter, 1);
        QVERIFY(fixture.prompts.shown.empty());
    }

    // A typed name is held in Windows-1252; what it cannot hold becomes '?'.
    void namesInWindows1252()
    {
        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        auto* dialog = qobject_cast<CCaseAtmosphereDlg*>(Open(fixture, CommandId::EditCaseAndAtmosphere));
        QVERIFY(dialog != nullptr);
        Type(dialog->NameEdit(), QStringLiteral("Hélice €5 – Łódź"));
        ClickOk(dialog);
        QCOMPARE(document.m_caseName, std::string("H\xE9lice \x80" "5 \x96 ?\xF3" "d?"));

        dialog = qobject_cast<CCaseAtmosphereDlg*>(Open(fixture, CommandId::EditCaseAndAtmosphere));
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->NameEdit()->text(), QStringLiteral("Hélice €5 – ?ód?"));
        dialog->reject();
    }

    // More blade stations than a document holds (100) are refused on OK,
    // on the station spacing, with how many the entries need; the ranges
    // are checked first. 210 mm at 1 mm is exactly 100.
    void stationLimit_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::addColumn<bool>("onSpacing");
        QTest::addColumn<unsigned>("stations");
        QTest::newRow("212 mm at 1 mm")
            << "212" << "1"
            << "A diameter of 212 mm at a station spacing of 1 mm needs 101 blade stations; at most 100 are possible."
            << true << 0u;
        QTest::newRow("500 mm at 2.4 mm")
            << "500" << "2.4"
            << "A diameter of 500 mm at a station spacing of 2.4 mm needs 103 blade stations; at most 100 are "
               "possible."
            << true << 0u;
        QTest::newRow("210 mm at 1 mm") << "210" << "1" << "" << false << 100u;
        QTest::newRow("500 mm at 2.5 mm") << "500" << "2.5" << "" << false << 98u;
        QTest::newRow("500 mm at 0.5 mm: the range first")
            << "500" << "0.5" << "Please enter a number between 1 and 25." << true << 0u;
        QTest::newRow("600 mm at 1 mm: the diameter first")
            << "600" << "1" << "Please enter a number between 50 and 500." << false << 0u;
    }

    void stationLimit()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, spacing);
        QFETCH(QString, message);
        QFETCH(bool, onSpacing);
        QFETCH(unsigned, stations);

        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const DocumentState before(document);
        UpdateCounter updates(document);
        auto* dialog = qobject_cast<CPropellerDataDlg*>(Open(fixture, CommandId::EditPropellerData));
        QVERIFY(dialog != nullptr);
        Type(dialog->DiameterEdit(), diameter);
        Type(dialog->StationSpacingEdit(), spacing);
        ClickOk(dialog);
        if (message.isEmpty()) {
            QVERIFY(OpenDialog() == nullptr);
            QVERIFY(fixture.prompts.shown.empty());
            QCOMPARE(document.m_case.m_numStations, stations);
            QCOMPARE(document.ValidStationCount(), std::size_t{stations});
            return;
        }
        QCOMPARE(fixture.prompts.Messages(Shown::Error), std::vector<std::string>{message.toStdString()});
        QCOMPARE(OpenDialog(), static_cast<CInputDialog*>(dialog));
        QLineEdit* focused = onSpacing ? dialog->StationSpacingEdit() : dialog->DiameterEdit();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(focused));
        QCOMPARE(focused->selectedText(), focused->text());
        QCOMPARE(updates.updates, 0);
        QVERIFY(DocumentState(document) == before);

        // Cancel after the refusal leaves the document as it was.
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        AppFixture::Flush();
        QVERIFY(OpenDialog() == nullptr);
        QCOMPARE(updates.updates, 0);
        QVERIFY(DocumentState(document) == before);
    }

    // The production message box: exclamation icon, the application's
    // name as caption, the message; once it is dismissed the refused
    // control has the focus with its text selected.
    void refusalInARealMessageBox()
    {
        CQtUserPrompts prompts;
        QWidget owner;
        owner.resize(800, 600);
        owner.show();
        auto* dialog = new CAircraftDataDlg(prompts, &owner);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->m_airspeed = 50.0;
        dialog->m_engineSpeedHz = 400.0;
        dialog->m_dragAreaCm2 = 30.0;
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        Type(dialog->EngineSpeedEdit(), QStringLiteral("40"));

        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString caption;
        QString text;
        bool dialogStillOpen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            poll.stop();
            icon = box->icon();
            caption = box->windowTitle();
            text = box->text();
            dialogStillOpen = dialog->isVisible();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(10);
        ClickOk(dialog);

        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(caption, QStringLiteral("Tavra"));
        QCOMPARE(text, QStringLiteral("Please enter a number between 50 and 500."));
        QVERIFY(dialogStillOpen);
        QVERIFY(dialog->isVisible());
        // Giving the dialog back its activation is the window system's part
        // (the offscreen platform leaves no window active); then the focus
        // is on the refused control.
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->EngineSpeedEdit()));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->EngineSpeedEdit()));
        QCOMPARE(dialog->EngineSpeedEdit()->selectedText(), QStringLiteral("40"));
        QCOMPARE(dialog->m_engineSpeedHz, 400.0);  // a refusal is not written to the field
        dialog->reject();
    }
};

TAVRA_UI_TEST(InputCommandsTest);
#include "InputCommandsTest.moc"
