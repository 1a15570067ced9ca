// Draws the optimum-blade window of a case and saves the main window as a
// PNG, for the README's picture of it:
//   tavra-optimum-shot OUTPUT.png [CASE.tvr]
// The window is drawn by the application itself on whatever display Qt
// finds; scripts/optimum-screenshot.sh runs it with fresh settings under Xvfb.
#include "ui/shell/ChildFrame.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList all = QCoreApplication::arguments();
    if (all.size() < 2 || all.size() > 3) {
        std::fprintf(stderr, "usage: tavra-optimum-shot OUTPUT.png [CASE.tvr]\n");
        return 2;
    }
    std::vector<std::string> arguments;
    if (all.size() == 3)
        arguments.push_back(all[2].toStdString());
    CQtUserPrompts prompts;
    CTavrinApp app(std::move(arguments), prompts);
    if (!app.InitInstance())
        return app.ExitCode();
    CMainFrame& frame = *app.MainFrame();
    frame.resize(1280, 900);
    frame.OnCommand(CommandId::ViewOptimumBlade);
    if (CChildFrame* child = frame.ActiveChild())
        child->showMaximized();
    QCoreApplication::processEvents();
    if (!frame.grab().toImage().save(all[1], "PNG")) {
        std::fprintf(stderr, "tavra-optimum-shot: could not write %s\n", qPrintable(all[1]));
        return 1;
    }
    return 0;
}
