#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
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
