// A refused entry of an input dialog: the message keeps its text, names the
// field under it, and stands beside the dialog, so that the field, marked,
// stays in view.
#include "tests/ui/AppFixture.h"
#include "tests/ui/InputDialogDriver.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/dialogs/AircraftDataDlg.h"
#include "ui/dialogs/PropellerDataDlg.h"
#include "ui/shell/QtUserPrompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

struct SeenRefusal {
    QString text;
    QString informative;
    QRect box;
    bool seen = false;
};

// Presses OK on dialog and answers the message box it shows, noting it.
SeenRefusal PressOkAndSeeRefusal(CInputDialog* dialog)
{
    SeenRefusal seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen = {box->text(), box->informativeText(), box->frameGeometry(), true};
        box->accept();
    });
    input_dialogs::ClickOk(dialog);
    return seen;
}

}  // namespace

class FieldRefusalTest : public QObject {
    Q_OBJECT

private slots:
    void init() { AppFixture::ClearSettings(); }

    void refusalStandsBesideTheFieldAndNamesIt()
    {
        struct Case {
            const char* name;
            bool propeller;
            QString text;
            const char* message;
            const char* field;
        };
        const Case cases[] = {
            {"an airspeed that is no number", false, QStringLiteral("fast"), "Please enter a number.",
             "Field: Airspeed - m/s"},
            {"an airspeed out of range", false, QStringLiteral("300"), "Please enter a number between 2 and 200.",
             "Field: Airspeed - m/s"},
            {"more stations than a document holds", true, QStringLiteral("1"),
             "A diameter of 500 mm at a station spacing of 1 mm needs 245 blade stations; at most 100 are "
             "possible.",
             "Field: Station Spacing - mm"},
        };
        for (const Case& c : cases) {
            CQtUserPrompts prompts;
            QWidget parent;
            parent.setGeometry(0, 0, 200, 100);
            CInputDialog* dialog = nullptr;
            QLineEdit* field = nullptr;
            if (c.propeller) {
                auto* propeller = new CPropellerDataDlg(prompts, &parent);
                propeller->m_blades = 2;
                propeller->m_effectiveAoaDeg = 7.0;
                propeller->m_zeroLiftAoaDeg = -5.0;
                propeller->m_diameterMm = 500.0;
                propeller->m_stationSpacingMm = 5.0;
                dialog = propeller;
                field = propeller->StationSpacingEdit();
            } else {
                auto* aircraft = new CAircraftDataDlg(prompts, &parent);
                dialog = aircraft;
                field = aircraft->AirspeedEdit();
            }
            dialog->move(20, 20);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            input_dialogs::Type(field, c.text);
            const SeenRefusal seen = PressOkAndSeeRefusal(dialog);
            QVERIFY2(seen.seen, c.name);
            QCOMPARE(seen.text, QString::fromUtf8(c.message));
            QCOMPARE(seen.informative, QString::fromUtf8(c.field));
            const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), field->size());
            QVERIFY2(!seen.box.intersects(fieldRect), c.name);
            QVERIFY2(dialog->isVisible(), c.name);
            QCOMPARE(dialog->focusWidget(), field);
            QCOMPARE(field->selectedText(), c.text);
            delete dialog;
        }
    }
};

TAVRA_UI_TEST(FieldRefusalTest);
#include "FieldRefusalTest.moc"
