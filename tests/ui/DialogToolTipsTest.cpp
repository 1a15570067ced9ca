// Every entry of the import and the 3-D export dialogs has a tooltip that
// says what it is, and for a number its unit and range, from the bounds the
// dialog reads it by.
#include "tests/ui/FakePrompts.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/imported/ImportPropellerDlg.h"
#include "ui/model3d/SolidExportDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// The entries of a dialog: its text fields, choices and lists.
QList<QWidget*> Entries(QWidget& dialog)
{
    QList<QWidget*> entries;
    for (QWidget* child : dialog.findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(child) != nullptr || qobject_cast<QComboBox*>(child) != nullptr ||
            qobject_cast<QListWidget*>(child) != nullptr)
            entries << child;
    return entries;
}

}  // namespace

class DialogToolTipsTest : public QObject {
    Q_OBJECT

private slots:
    void everyEntryHasItsToolTip()
    {
        CFakePrompts prompts;
        CImportPropellerDlg import(prompts);
        CSolidExportDlg solid(0.17, {}, CSolidExportDlg::Purpose::exportFile);
        for (QWidget* dialog : {static_cast<QWidget*>(&import), static_cast<QWidget*>(&solid)}) {
            const QList<QWidget*> entries = Entries(*dialog);
            QVERIFY(entries.size() >= 6);
            for (QWidget* entry : entries) {
                // A combo box's own line edit, if any, is not an entry of its own.
                if (qobject_cast<QComboBox*>(entry->parentWidget()) != nullptr)
                    continue;
                QVERIFY2(!entry->toolTip().isEmpty(), qPrintable(dialog->windowTitle() + ": " + entry->objectName()));
            }
        }
        const auto tip = [](QWidget& dialog, const char* name) {
            QWidget* entry = dialog.findChild<QWidget*>(QString::fromUtf8(name));
            return entry != nullptr ? entry->toolTip() : QString();
        };
        QCOMPARE(tip(solid, "tolerance"), QStringLiteral("The STL's largest distance from the true surface, in mm, "
                                                         "from 0.001 to 5."));
        QVERIFY(import.findChildren<QLineEdit*>().size() >= 4);
        QStringList importTips;
        for (QLineEdit* edit : import.findChildren<QLineEdit*>())
            importTips << edit->toolTip();
        QVERIFY2(importTips.contains(QStringLiteral("The propeller's diameter, in mm, from 10 to 2000.")),
                 qPrintable(importTips.join(QLatin1Char('\n'))));
        QVERIFY(importTips.contains(QStringLiteral("The engine speed the charts are drawn at, in rev/min, from 100 "
                                                   "to 200000.")));
    }
};

TAVRA_UI_TEST(DialogToolTipsTest);
#include "DialogToolTipsTest.moc"
