// One QApplication for the whole process. Before it exists, HOME, the
// settings folder and the working directory (where saves put their text
// reports) are moved into a temporary folder, so that no test touches the
// user's settings or the source tree.
#include "tests/ui/UiTestRegistry.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

std::map<std::string, UiTestFactory>& UiTestRegistry()
{
    static std::map<std::string, UiTestFactory> registry;
    return registry;
}

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QByteArray path = home.path().toLocal8Bit();
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QDir(home.path()).mkpath(QStringLiteral("work"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("HOME", path.constData(), 1);
    setenv("XDG_CONFIG_HOME", (path + "/config").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (path + "/runtime").constData(), 1);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + QStringLiteral("/config"));
    QDir::setCurrent(home.path() + QStringLiteral("/work"));

    QApplication application(argc, argv);

    // ui_tests [Suite] [QtTest options...]
    std::vector<std::string> suites;
    QStringList options{QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (UiTestRegistry().count(argument) != 0)
            suites.push_back(argument);
        else
            options << QString::fromLocal8Bit(argv[i]);
    }
    if (suites.empty())
        for (const auto& entry : UiTestRegistry())
            suites.push_back(entry.first);

    int failures = 0;
    for (const std::string& suite : suites) {
        const std::unique_ptr<QObject> test = UiTestRegistry().at(suite)();
        failures += QTest::qExec(test.get(), options);
    }
    return failures == 0 ? 0 : 1;
}
