// Settings the program cannot read, or that hold nonsense: it starts with its
// defaults, says so where the file cannot be read, and crashes on nothing.
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The settings file, with its folder made. Found without a QSettings object:
// Qt keeps a file it has read cached for the whole process, and the program
// must meet the file as a fresh start would.
QString SettingsFile()
{
    const QString path = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
                         QStringLiteral("/Local AppWizard-Generated Applications/Tavra.conf");
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

void RemoveSettings()
{
    const QString path = SettingsFile();
    ::chmod(QFile::encodeName(path).constData(), 0644);
    QDir(path).removeRecursively();
    QFile::remove(path);
}

void WriteSettings(const QByteArray& bytes)
{
    QFile file(SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Starts the real program with the default command line and checks that it
// came up with one new document.
void ExpectDefaultStart(AppFixture& fixture)
{
    QVERIFY(fixture.started);
    QCOMPARE(fixture.Frame().ActiveChild() != nullptr, true);
    QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - Tavras1"));
}

std::string UnreadableMessage()
{
    return "The settings in " + SettingsFile().toStdString() +
           " could not be read, so Tavra starts with its defaults; the recent files and the "
           "window's place will not be kept.";
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { RemoveSettings(); }

    // A folder where the settings file should be: defaults, and one message.
    void settingsFileIsAFolder()
    {
        RemoveSettings();
        QVERIFY(QDir().mkpath(SettingsFile()));
        AppFixture fixture;
        ExpectDefaultStart(fixture);
        QCOMPARE(fixture.prompts.Messages(CFakePrompts::Shown::Error),
                 std::vector<std::string>{UnreadableMessage()});
        QVERIFY(fixture.app->RecentFiles().Entries().empty());
    }

    // A FIFO where the settings file should be (nobody writing to it): the
    // start-up does not wait for a writer; defaults, one message, and the
    // FIFO is neither read nor written, at start or at the end.
    void settingsFileIsAFifo()
    {
        RemoveSettings();
        const QByteArray path = QFile::encodeName(SettingsFile());
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
        {
            AppFixture fixture;
            ExpectDefaultStart(fixture);
            QCOMPARE(fixture.prompts.Messages(CFakePrompts::Shown::Error),
                     std::vector<std::string>{UnreadableMessage()});
            QVERIFY(fixture.app->RecentFiles().Entries().empty());
        }
        struct stat status{};
        QCOMPARE(::stat(path.constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    // Random bytes around entries of the wrong kind: whatever parses is used,
    // the rest falls back to the defaults; nothing is reported or crashes.
    void settingsHoldNonsense()
    {
        RemoveSettings();
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i)
            bytes += static_cast<char>((i * 7919) % 251 + 1);
        bytes += "\n[Recent File List]\nFile1=/no/such/folder/case.tvr\nFile2=\nFile3=@Invalid()\n"
                 "[Settings]\nPreviewPages=lots\nMainFrameGeometry=@ByteArray(not a geometry)\n";
        WriteSettings(bytes);
        AppFixture fixture;
        ExpectDefaultStart(fixture);
        QVERIFY(fixture.prompts.Messages(CFakePrompts::Shown::Error).empty());
        QCOMPARE(fixture.app->PrintService().PreviewPages(), 0);
        QCOMPARE(fixture.app->RecentFiles().Entries().front(), std::string("/no/such/folder/case.tvr"));

        // The listed file is gone: opening it says so and drops it from the list.
        fixture.Trigger(CommandId::FileMruFile1);
        QCOMPARE(fixture.prompts.Messages(CFakePrompts::Shown::Error),
                 std::vector<std::string>{"/no/such/folder/case.tvr was not found."});
        QCOMPARE(std::count(fixture.app->RecentFiles().Entries().begin(),
                            fixture.app->RecentFiles().Entries().end(),
                            std::string("/no/such/folder/case.tvr")),
                 0);
    }

    // A file the user may not read (permission bits do not stop root).
    void settingsFileIsUnreadable()
    {
        if (::geteuid() == 0)
            QSKIP("running as root: permission bits stop nothing (the folder case covers the road)");
        RemoveSettings();
        WriteSettings("[Recent File List]\nFile1=/a.tvr\n");
        ::chmod(QFile::encodeName(SettingsFile()).constData(), 0);
        AppFixture fixture;
        ExpectDefaultStart(fixture);
        QCOMPARE(fixture.prompts.Messages(CFakePrompts::Shown::Error),
                 std::vector<std::string>{UnreadableMessage()});
        QVERIFY(fixture.app->RecentFiles().Entries().empty());
    }
};

TAVRA_UI_TEST(SettingsTest);
#include "SettingsTest.moc"
