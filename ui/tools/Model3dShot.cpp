// A picture of the 3-D model window for the user guide: starts the real
// application with a case file (or the default case), opens View > 3-D Model
// maximized, lets Qt 3D draw it and grabs the screen (the view is an OpenGL
// window, which a widget's grab leaves blank) as SHOT.png. Needs a display
// with OpenGL: scripts/model3d-shot.sh runs it under Xvfb with Mesa.
//   tavra-model3dshot SHOT.png [CASE.tvr]
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: tavra-model3dshot SHOT.png [CASE.tvr]\n");
        return 2;
    }
    CQtUserPrompts prompts;
    std::vector<std::string> caseFile;
    if (arguments.size() > 2)
        caseFile.push_back(arguments[2].toStdString());
    CTavrinApp app(caseFile, prompts);
    if (!app.InitInstance())
        return app.ExitCode();
    CMainFrame& frame = *app.MainFrame();
    frame.setGeometry(0, 0, 1200, 860);
    frame.show();
    frame.OnCommand(CommandId::ViewModel3d);
    frame.MdiArea()->activeSubWindow()->showMaximized();
    // Software OpenGL takes a while over its first frames.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 4000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QPixmap shot = frame.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (!shot.save(arguments[1])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
