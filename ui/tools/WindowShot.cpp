// Draws one window of a case, maximised, and saves the main window as a PNG,
// for the user guide's pictures of the performance and optimum-blade windows:
//   tavra-window-shot performance|optimum|drive|strength OUTPUT.png [CASE.tvr]
// (strength: the optimum-blade window's strength chart alone).
// The window is drawn by the application itself on whatever display Qt finds;
// scripts/performance-screenshot.sh and scripts/optimum-screenshot.sh run it
// with fresh settings.
#include "ui/optimum/OptimumView.h"
#include "ui/shell/ChildFrame.h"
#include "ui/strength/StrengthPanel.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <optional>

namespace {

struct Shot {
    CommandId view;
    QSize size;  // of the main window: the whole of the window drawn, unscrolled
    bool strengthOnly = false;  // the optimum-blade window's strength panel alone
};

std::optional<Shot> ShotOf(const QString& name)
{
    // The performance window holds its plots, the makers' charts and the
    // assumptions' note: taller than the optimum-blade window.
    if (name == QLatin1String("performance"))
        return Shot{CommandId::ViewPerformance, QSize(1280, 1500)};
    if (name == QLatin1String("optimum"))
        return Shot{CommandId::ViewOptimumBlade, QSize(1280, 900)};
    if (name == QLatin1String("drive"))
        return Shot{CommandId::ViewDrive, QSize(1280, 1150)};
    if (name == QLatin1String("strength"))
        return Shot{CommandId::ViewOptimumBlade, QSize(1280, 1400), true};
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList all = QCoreApplication::arguments();
    const std::optional<Shot> shot = all.size() >= 3 ? ShotOf(all[1]) : std::nullopt;
    if (!shot || all.size() > 4) {
        std::fprintf(stderr,
                     "usage: tavra-window-shot performance|optimum|drive|strength OUTPUT.png [CASE.tvr]\n");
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
    frame.resize(shot->size);
    frame.OnCommand(shot->view);
    if (CChildFrame* child = frame.ActiveChild())
        child->showMaximized();
    QCoreApplication::processEvents();
    QWidget* drawn = &frame;
    if (shot->strengthOnly) {
        auto* optimum = frame.ActiveChild() != nullptr
                            ? dynamic_cast<COptimumView*>(frame.ActiveChild()->ChildView())
                            : nullptr;
        if (optimum == nullptr) {
            std::fprintf(stderr, "tavra-window-shot: no optimum-blade window\n");
            return 1;
        }
        drawn = optimum->Strength();
    }
    if (!drawn->grab().toImage().save(all[2], "PNG")) {
        std::fprintf(stderr, "tavra-window-shot: could not write %s\n", qPrintable(all[2]));
        return 1;
    }
    return 0;
}
