// Saves pictures of the three input dialogs as the application shows them,
// to check their layout against the templates:
//   tavra-dialogshots OUTPUT_FOLDER
// Each dialog opens through its menu command over the main window with the
// default case. The folder gets each dialog alone (case-atmosphere.png,
// aircraft-data.png, propeller-data.png), the whole screen with it
// (*-screen.png, on a display that can be grabbed), and the propeller
// dialog refusing 212 mm at 1 mm: its message box (station-limit-box.png,
// station-limit-screen.png) and the dialog afterwards (station-limit.png).
#include "ui/dialogs/InputDialog.h"
#include "ui/dialogs/PropellerDataDlg.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

void Settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Save(const QPixmap& picture, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (picture.isNull() || !picture.save(path, "PNG")) {
        std::fprintf(stderr, "tavra-dialogshots: could not save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

QPixmap Screen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->grabWindow(0) : QPixmap();
}

CInputDialog* OpenDialog(CMainFrame& frame, CommandId id)
{
    frame.Action(id)->trigger();
    Settle(700);
    return qobject_cast<CInputDialog*>(QApplication::activeModalWidget());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: tavra-dialogshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!QDir().mkpath(folder.path()))
        return 1;

    CQtUserPrompts prompts;
    CTavrinApp app({}, prompts);
    if (!app.InitInstance())
        return 1;
    CMainFrame& frame = *app.MainFrame();
    Settle(1000);

    const bool screenGrabs = QGuiApplication::platformName() != QLatin1String("offscreen");
    bool saved = true;
    const struct {
        CommandId id;
        const char* name;
    } dialogs[] = {
        {CommandId::EditCaseAndAtmosphere, "case-atmosphere"},
        {CommandId::EditAircraftData, "aircraft-data"},
        {CommandId::EditPropellerData, "propeller-data"},
    };
    for (const auto& entry : dialogs) {
        CInputDialog* dialog = OpenDialog(frame, entry.id);
        if (dialog == nullptr) {
            std::fprintf(stderr, "tavra-dialogshots: %s did not open\n", entry.name);
            return 1;
        }
        saved = Save(dialog->grab(), folder, QString::fromLatin1(entry.name) + ".png") && saved;
        if (screenGrabs)
            saved = Save(Screen(), folder, QString::fromLatin1(entry.name) + "-screen.png") && saved;
        dialog->reject();
        Settle(300);
    }

    auto* propeller = qobject_cast<CPropellerDataDlg*>(OpenDialog(frame, CommandId::EditPropellerData));
    if (propeller == nullptr)
        return 1;
    propeller->DiameterEdit()->setText(QStringLiteral("212"));
    propeller->StationSpacingEdit()->setText(QStringLiteral("1"));
    QTimer::singleShot(700, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            saved = false;
            return;
        }
        saved = Save(box->grab(), folder, QStringLiteral("station-limit-box.png")) && saved;
        if (screenGrabs)
            saved = Save(Screen(), folder, QStringLiteral("station-limit-screen.png")) && saved;
        box->accept();
    });
    propeller->OkButton()->click();
    Settle(500);
    saved = Save(propeller->grab(), folder, QStringLiteral("station-limit.png")) && saved;
    propeller->reject();
    Settle(200);
    app.DocManager().CloseAllDocuments();
    return saved ? 0 : 1;
}
