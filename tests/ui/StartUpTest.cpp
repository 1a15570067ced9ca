// Start-up asks nothing of the print system: the printer, and with it the
// print system's plugin, its libraries and its talk with the print server,
// is made only when printing first needs it.
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/printing/PrintService.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QTest>

namespace {

// Whether a library or plugin whose path holds the text is mapped into
// this process.
bool Mapped(const QByteArray& text)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(text);
}

const QByteArray kPrintPlugin = "printsupport/libcupsprintersupport";
const QByteArray kPrintLibrary = "/libcups.so";

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void init() { AppFixture::ClearSettings(); }

    void startsWithoutThePrintSystem()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("no /proc/self/maps to read the process's libraries from");
        QVERIFY2(!Mapped(kPrintPlugin), "the print plugin was loaded before the application started");

        AppFixture fixture;
        QVERIFY(fixture.started);
        fixture.Frame().repaint();
        AppFixture::Flush();
        QVERIFY(!fixture.app->PrintService().HasPrinter());
        QVERIFY2(!Mapped(kPrintPlugin), "start-up loaded the print plugin");
        QVERIFY2(!Mapped(kPrintLibrary), "start-up loaded the print system's library");

        // The first preview makes the printer, and the print system comes with it.
        fixture.Trigger(CommandId::FilePrintPreview);
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        QVERIFY(preview != nullptr);
        QVERIFY(fixture.app->PrintService().HasPrinter());
        QCOMPARE(preview->printer(), &fixture.app->PrintService().Printer());
        QVERIFY2(Mapped(kPrintPlugin), "the preview's printer did not load the print plugin");
        preview->reject();
        AppFixture::Flush();
    }
};

TAVRA_UI_TEST(StartUpTest);
#include "StartUpTest.moc"
