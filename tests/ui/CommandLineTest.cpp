// The command line: how arguments are read, and each form run through the
// real start-up.
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/shell/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Shown = CFakePrompts::Shown;
using Info = CCommandLineInfo;

Info Expect(Info::ShellCommand command, std::string file = {}, std::string printer = {}, std::string driver = {},
            std::string port = {})
{
    Info info;
    info.m_nShellCommand = command;
    info.m_strFileName = std::move(file);
    info.m_strPrinterName = std::move(printer);
    info.m_strDriverName = std::move(driver);
    info.m_strPortName = std::move(port);
    return info;
}

QString SettingsFile()
{
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Tavra")).fileName();
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::string SavedCase(const char* name)
    {
        const std::string path = m_dir.filePath(QString::fromLatin1(name)).toStdString();
        AppFixture writer;
        writer.prompts.saveAnswers = {path};
        writer.Trigger(CommandId::FileSaveAs);
        return path;
    }

private slots:
    void init() { AppFixture::ClearSettings(); }

    // A switch is a known word after "-" or "/" in any case; everything else,
    // an absolute path included, is a name.
    void parsing()
    {
        const struct {
            std::vector<std::string> arguments;
            Info expected;
        } cases[] = {
            {{}, Expect(Info::FileNew)},
            {{"/home/user/f2c.tvr"}, Expect(Info::FileOpen, "/home/user/f2c.tvr")},
            {{"case.tvr"}, Expect(Info::FileOpen, "case.tvr")},
            {{"/p", "/cases/a.tvr"}, Expect(Info::FilePrint, "/cases/a.tvr")},
            {{"a.tvr", "-P"}, Expect(Info::FilePrint, "a.tvr")},
            {{"-pt", "a.tvr", "Laser", "driver", "port"}, Expect(Info::FilePrintTo, "a.tvr", "Laser", "driver", "port")},
            {{"/PT", "a.tvr", "Laser"}, Expect(Info::FilePrintTo, "a.tvr", "Laser")},
            {{"/Unregister"}, Expect(Info::AppUnregister)},
            {{"-UNREGSERVER"}, Expect(Info::AppUnregister)},
            {{"/unregserver"}, Expect(Info::AppUnregister)},
            {{"-x"}, Expect(Info::FileOpen, "-x")},
            {{"/pp"}, Expect(Info::FileOpen, "/pp")},
            {{"-"}, Expect(Info::FileOpen, "-")},
            {{"a.tvr", "b.tvr"}, Expect(Info::FileOpen, "a.tvr")},
            {{"/p", "a.tvr", "Laser"}, Expect(Info::FilePrint, "a.tvr")},
        };
        for (const auto& c : cases) {
            std::string joined;
            for (const std::string& argument : c.arguments)
                joined += "[" + argument + "]";
            QVERIFY2(ParseCommandLine(c.arguments) == c.expected, joined.c_str());
        }
    }

    // "--help" and "--version" are answered only alone and exactly so; with
    // other arguments, or spelled otherwise, they are names as before.
    void informationRequests()
    {
        QVERIFY(InformationRequested({"--help"}).value().starts_with("Usage: tavra [FILE]\n"));
        QVERIFY(InformationRequested({"--version"}).value().starts_with("tavra "));
        const std::vector<std::vector<std::string>> others = {
            {}, {"--help", "a.tvr"}, {"a.tvr", "--version"}, {"--HELP"}, {"-help"}, {"/help"}, {"./--help"}};
        for (const auto& arguments : others)
            QVERIFY(!InformationRequested(arguments).has_value());
        QVERIFY(ParseCommandLine({"--help", "a.tvr"}) == Expect(Info::FileOpen, "--help"));
    }

    // A file name opens that file in the first window.
    void opensTheNamedFile()
    {
        const std::string path = SavedCase("named.tvr");
        AppFixture fixture({path});
        QVERIFY(fixture.started);
        QCOMPARE(fixture.ChildTitles(), QStringList{"named.tvr"});
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - named.tvr"));
        QVERIFY(fixture.Frame().isVisible());
        QVERIFY(fixture.prompts.shown.empty());
    }

    // A file that cannot be opened: its message, then the program ends with
    // a non-zero status before its window is shown.
    void failedOpenEndsTheProgram()
    {
        const std::string missing = m_dir.filePath(QStringLiteral("missing.tvr")).toStdString();
        AppFixture fixture({missing});
        QVERIFY(!fixture.started);
        QCOMPARE(fixture.app->ExitCode(), 1);
        QCOMPARE(fixture.prompts.Messages(Shown::Error), std::vector<std::string>{missing + " was not found."});
        QVERIFY(!fixture.Frame().isVisible());
        QVERIFY(fixture.app->DocManager().Documents().empty());
    }

    // "p": prints the file without a dialog and ends; the window never shows.
    void printSwitch()
    {
        const std::string path = SavedCase("printed.tvr");
        const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
        AppFixture fixture({"-p", path}, [&pdf](CTavrinApp& app) {
            app.PrintService().Printer().setOutputFormat(QPrinter::PdfFormat);
            app.PrintService().Printer().setOutputFileName(pdf);
        });
        QVERIFY(!fixture.started);
        QCOMPARE(fixture.app->ExitCode(), 0);
        QVERIFY(fixture.prompts.shown.empty());
        QVERIFY(QFile(pdf).size() > 0);
        QVERIFY(!fixture.Frame().isVisible());
        QVERIFY(fixture.app->DocManager().Documents().empty());
    }

    // "p" without a file, and "pt" on a printer that does not exist: a
    // message and a non-zero status.
    void printFailures()
    {
        {
            AppFixture fixture({"/p"});
            QVERIFY(!fixture.started);
            QCOMPARE(fixture.app->ExitCode(), 1);
            QCOMPARE(fixture.prompts.Messages(Shown::Error).size(), std::size_t{1});
        }
        const std::string path = SavedCase("nowhere.tvr");
        AppFixture fixture({"/pt", path, "No Such Printer", "driver", "port"});
        QVERIFY(!fixture.started);
        QCOMPARE(fixture.app->ExitCode(), 1);
        QCOMPARE(fixture.prompts.Messages(Shown::Error),
                 std::vector<std::string>{"No printer is available to print nowhere.tvr."});
    }

    // "Unregister": the settings are removed, with the message that says so,
    // and the program ends; they are not written back at its end.
    void unregisterRemovesTheSettings()
    {
        const std::string path = SavedCase("remembered.tvr");
        {
            AppFixture fixture({path});
        }
        QVERIFY(QFile::exists(SettingsFile()));
        {
            AppFixture fixture({"/UnRegister"});
            QVERIFY(!fixture.started);
            QCOMPARE(fixture.app->ExitCode(), 0);
            QCOMPARE(fixture.prompts.Messages(Shown::Information),
                     std::vector<std::string>{
                         "System registry entries have been removed and the INI file (if any) was deleted."});
        }
        QVERIFY(!QFile::exists(SettingsFile()));
        AppFixture fixture;
        QVERIFY(fixture.app->RecentFiles().Entries().empty());
    }
};

TAVRA_UI_TEST(CommandLineTest);
#include "CommandLineTest.moc"
