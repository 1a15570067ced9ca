// Draws one window of a case, maximised, and saves the main window as a PNG,
// for the README's pictures of the performance and optimum-blade windows:
//   tavra-window-shot performance|optimum OUTPUT.png [CASE.tvr]
// The window is drawn by the application itself on whatever display Qt finds;
// scripts/performance-screenshot.sh and scripts/optimum-screenshot.sh run it
// with fresh settings.
#include "ui/shell/ChildFrame.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <optional>

namespace {

std::optional<CommandId> ViewCommand(const QString& name)
{
    if (name == QLatin1String("performance"))
        return CommandId::ViewPerformance;
    if (name == QLatin1String("optimum"))
        return CommandId::ViewOptimumBlade;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList all = QCoreApplication::arguments();
    const std::optional<CommandId> view = all.size() >= 3 ? ViewCommand(all[1]) : std::nullopt;
    if (!view || all.size() > 4) {
        std::fprintf(stderr, "usage: tavra-window-shot performance|optimum OUTPUT.png [CASE.tvr]\n");
        return 2;
    }
    std::vector<std::string> arguments;
    if (all.size() == 4)
        arguments.push_back(all[3].toStdString());
    CQtUserPrompts prompts;
    CTavrinApp app(std::move(arguments), prompts);
    if (!app.InitInstance())
        return app.ExitCode();
    CMainFrame& frame = *app.MainFrame();
    frame.resize(1280, 900);
    frame.OnCommand(*view);
    if (CChildFrame* child = frame.ActiveChild())
        child->showMaximized();
    QCoreApplication::processEvents();
    if (!frame.grab().toImage().save(all[2], "PNG")) {
        std::fprintf(stderr, "tavra-window-shot: could not write %s\n", qPrintable(all[2]));
        return 1;
    }
    return 0;
}
