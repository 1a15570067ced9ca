// The application as ui/main.cpp starts it with a new document, which says
// "painted" on its standard output at the first paint of its report and
// ends: the program whose start-up tavra_process_bench measures, linked as
// the application is.
#include "bench/ReportPaintWatcher.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CReportPaintWatcher watcher([] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    application.installEventFilter(&watcher);
    CQtUserPrompts prompts;
    CTavrinApp app({}, prompts);
    if (!app.InitInstance())
        return app.ExitCode();
    return QApplication::exec();
}
