#include "ui/shell/CommandLine.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Answered before Qt starts, so that they work without a display.
    const std::vector<std::string> given(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const std::optional<std::string> text = InformationRequested(given)) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    QApplication application(argc, argv);
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();  // Qt's own options taken out
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toStdString());

    CQtUserPrompts prompts;
    CTavrinApp app(std::move(arguments), prompts);
    if (!app.InitInstance())
        return app.ExitCode();
    return QApplication::exec();
}
