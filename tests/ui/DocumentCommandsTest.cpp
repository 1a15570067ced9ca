// Open, Save, Save As and Close through the main window's commands, with the
// person's answers scripted: round trips, the save prompt's three answers,
// the replace question, every failure road, and the recent-file list.
#include "tests/support/TempDir.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "text/StringTable.h"

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using Shown = CFakePrompts::Shown;
using Answer = CUserPrompts::Answer;

}  // namespace

class DocumentCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::string File(const char* name) const { return (m_dir.path() + QLatin1Char('/') + QLatin1String(name)).toStdString(); }

    // A case file saved from a fresh default document.
    std::string SavedDefaultCase(const char* name)
    {
        const std::string path = File(name);
        AppFixture writer;
        writer.prompts.saveAnswers = {path};
        writer.Trigger(CommandId::FileSaveAs);
        return path;
    }

private slots:
    void init()
    {
        AppFixture::ClearSettings();
        for (const QString& entry : QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            fs::remove_all((m_dir.path() + QLatin1Char('/') + entry).toStdString());
        for (const QString& entry : QDir::current().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            fs::remove_all(QDir::current().filePath(entry).toStdString());
    }

    // Save As then Open: the file's name becomes the title, a text report
    // is written beside the process, the document is clean, and the file
    // holds the default case's 119 bytes.
    void saveAsAndOpenRoundTrip()
    {
        const std::string path = File("f2c.tvr");
        AppFixture fixture;
        CTavrinDoc* document = fixture.Frame().ActiveDocument();
        document->Recompute();
        QVERIFY(document->IsModified());
        fixture.prompts.saveAnswers = {path};
        fixture.Trigger(CommandId::FileSaveAs);
        QCOMPARE(fixture.prompts.shown.at(0).proposed, std::string("Tavras1.tvr"));
        QVERIFY(fixture.prompts.unexpected.empty());
        QCOMPARE(ReadBytes(path).size(), std::size_t{119});
        QVERIFY(fs::exists("Default Prop Cas01.txt"));
        QVERIFY(!document->IsModified());
        QCOMPARE(fixture.ChildTitles(), QStringList{"f2c.tvr"});
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - f2c.tvr"));

        // Save again (Ctrl+S's command): same file, the next report number, no dialog.
        fixture.prompts.Clear();
        document->Recompute();
        fixture.Trigger(CommandId::FileSave);
        QVERIFY(fixture.prompts.shown.empty());
        QVERIFY(fs::exists("Default Prop Cas02.txt"));

        // Save As of a document with a path proposes that path.
        fixture.prompts.saveAnswers = {""};
        fixture.Trigger(CommandId::FileSaveAs);
        QCOMPARE(fixture.prompts.shown.back().proposed, path);

        // Opening the open file activates its window instead of a second one.
        fixture.Trigger(CommandId::FileNew);
        fixture.prompts.openAnswers = {path};
        fixture.Trigger(CommandId::FileOpen);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"f2c.tvr", "Tavras2"}));
        QCOMPARE(fixture.Frame().ActiveDocument(), document);
        QCOMPARE(fixture.prompts.shown.back().text, std::string("Open"));
        QCOMPARE(fixture.prompts.shown.back().filters, (std::vector<std::string>{"Tavra (*.tvr)", "All Files (*)"}));

        // Closed and opened again: a new window, the same inputs, clean.
        fixture.Trigger(CommandId::FileClose);
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras2"});
        fixture.prompts.openAnswers = {path};
        fixture.Trigger(CommandId::FileOpen);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras2", "f2c.tvr"}));
        CTavrinDoc* reopened = fixture.Frame().ActiveDocument();
        QVERIFY(!reopened->IsModified());
        QCOMPARE(reopened->m_caseName, std::string("Default Prop Case - An F2C Example"));
        QCOMPARE(reopened->m_case.m_diameter, 0.17);
        QCOMPARE(reopened->GetPathName(), path);
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // The three answers of "Save changes to %1?" when a modified document's
    // last window closes.
    void savePromptAnswers()
    {
        const std::string path = File("answered.tvr");
        AppFixture fixture;
        fixture.Frame().ActiveDocument()->Recompute();

        fixture.prompts.yesNoCancelAnswers = {Answer::Cancel};
        fixture.Frame().ActiveChild()->close();
        AppFixture::Flush();
        QCOMPARE(fixture.prompts.Messages(Shown::YesNoCancel), std::vector<std::string>{"Save changes to Tavras1?"});
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});

        fixture.prompts.yesNoCancelAnswers = {Answer::Yes};
        fixture.prompts.saveAnswers = {path};
        fixture.Frame().ActiveChild()->close();
        AppFixture::Flush();
        QVERIFY(fixture.ChildTitles().isEmpty());
        QCOMPARE(ReadBytes(path).size(), std::size_t{119});

        fixture.Trigger(CommandId::FileNew);
        fixture.Frame().ActiveDocument()->Recompute();
        fixture.prompts.yesNoCancelAnswers = {Answer::No};
        fixture.Trigger(CommandId::FileClose);
        QVERIFY(fixture.ChildTitles().isEmpty());
        QCOMPARE(fixture.prompts.Messages(Shown::YesNoCancel).back(), std::string("Save changes to Tavras2?"));
        QVERIFY(fixture.prompts.unexpected.empty());

        // A clean document closes without a question.
        fixture.Trigger(CommandId::FileNew);
        fixture.prompts.Clear();
        fixture.Trigger(CommandId::FileClose);
        QVERIFY(fixture.prompts.shown.empty());
    }

    // Yes, then a save that fails: the window stays open and the document
    // modified, after the failure's message; the old file is untouched.
    void failedSaveKeepsTheWindow()
    {
        const std::string path = File("kept.tvr");
        WriteBytes(path, "old bytes");
        AppFixture fixture;
        CTavrinDoc* document = fixture.Frame().ActiveDocument();
        document->Recompute();
        // The text report cannot be written: a folder has its name.
        fs::create_directory("Default Prop Cas01.txt");
        fixture.prompts.yesNoCancelAnswers = {Answer::Yes};
        fixture.prompts.saveAnswers = {path};
        fixture.prompts.yesNoAnswers = {true};  // replace the old file
        fixture.Frame().ActiveChild()->close();
        AppFixture::Flush();

        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
        QVERIFY(document->IsModified());
        QCOMPARE(document->GetPathName(), std::string());
        QCOMPARE(ReadBytes(path), std::string("old bytes"));
        const std::vector<std::string> errors = fixture.prompts.Messages(Shown::Error);
        QCOMPARE(errors.size(), std::size_t{1});
        QVERIFY2(errors[0].find("Default Prop Cas01.txt") != std::string::npos, errors[0].c_str());
        QVERIFY(fixture.app->RecentFiles().Entries().empty());
        QVERIFY(fixture.prompts.unexpected.empty());

        // Exit after the same failure: the program stays.
        fixture.prompts.yesNoCancelAnswers = {Answer::Yes};
        fixture.prompts.saveAnswers = {path};
        fixture.prompts.yesNoAnswers = {true};
        QVERIFY(!fixture.Frame().close());
        QVERIFY(fixture.Frame().isVisible());
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
    }

    // Exit asks for every modified document; Cancel on any stops the exit,
    // and nothing is closed.
    void cancelOnAnyDocumentStopsExit()
    {
        AppFixture fixture;
        fixture.Trigger(CommandId::FileNew);
        fixture.Trigger(CommandId::FileNew);
        const std::vector<CTavrinDoc*> documents = fixture.app->DocManager().Documents();
        documents[0]->Recompute();
        documents[2]->Recompute();

        fixture.prompts.yesNoCancelAnswers = {Answer::No, Answer::Cancel};
        fixture.Trigger(CommandId::AppExit);
        QCOMPARE(fixture.prompts.Messages(Shown::YesNoCancel),
                 (std::vector<std::string>{"Save changes to Tavras1?", "Save changes to Tavras3?"}));
        QVERIFY(fixture.Frame().isVisible());
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras2", "Tavras3"}));

        fixture.prompts.Clear();
        fixture.prompts.yesNoCancelAnswers = {Answer::No, Answer::No};
        fixture.Trigger(CommandId::AppExit);
        QVERIFY(!fixture.Frame().isVisible());
        QVERIFY(fixture.app->DocManager().Documents().empty());
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // Save As onto an existing file asks first; No goes back to the dialog.
    void replaceQuestion()
    {
        const std::string path = File("exists.tvr");
        WriteBytes(path, "x");
        AppFixture fixture;
        fixture.prompts.saveAnswers = {path, ""};
        fixture.prompts.yesNoAnswers = {false};
        fixture.Trigger(CommandId::FileSaveAs);
        QCOMPARE(fixture.prompts.Messages(Shown::YesNo),
                 std::vector<std::string>{path + " already exists.\nDo you want to replace it?"});
        QCOMPARE(fixture.prompts.Messages(Shown::SaveDialog).size(), std::size_t{2});
        QCOMPARE(fixture.prompts.shown.back().proposed, path);
        QCOMPARE(ReadBytes(path), std::string("x"));

        fixture.prompts.saveAnswers = {path};
        fixture.prompts.yesNoAnswers = {true};
        fixture.Trigger(CommandId::FileSaveAs);
        QCOMPARE(ReadBytes(path).size(), std::size_t{119});
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // Save of a read-only file goes through Save As; a title with blanks or
    // # % ; / \ is cut there for the proposed name.
    void saveGoesThroughSaveAs()
    {
        const std::string path = SavedDefaultCase("readonly.tvr");
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        AppFixture fixture;
        fixture.prompts.openAnswers = {path};
        fixture.Trigger(CommandId::FileOpen);
        fixture.prompts.saveAnswers = {""};
        fixture.Trigger(CommandId::FileSave);
        QCOMPARE(fixture.prompts.Messages(Shown::SaveDialog), std::vector<std::string>{"Save As"});
        QCOMPARE(fixture.prompts.shown.back().proposed, path);

        for (const auto& [title, proposed] : std::vector<std::pair<std::string, std::string>>{
                 {"My case", "My.tvr"}, {"a#b", "a.tvr"}, {"50%", "50.tvr"}, {"x;y", "x.tvr"},
                 {"d/e", "d.tvr"}, {"f\\g", "f.tvr"}, {"plain", "plain.tvr"}}) {
            CTavrinDoc document;
            document.SetTitle(title);
            QCOMPARE(CDocManager::ProposedFileName(document), proposed);
        }
    }

    // Failures of Open: each with its message in the exclamation box, no
    // window opened, nothing added to the recent files.
    void failedOpens()
    {
        const std::string truncated = File("truncated.tvr");
        WriteBytes(truncated, ReadBytes(SavedDefaultCase("whole.tvr")).substr(0, 100));
        const std::string missing = File("missing.tvr");
        const std::string folder = File("folder.tvr");
        fs::create_directory(folder);
        const std::string fifo = File("pipe.tvr");  // no writer: a blocking open would freeze here
        QCOMPARE(::mkfifo(fifo.c_str(), 0644), 0);

        AppFixture fixture;
        fixture.app->RecentFiles().Add(File("whole.tvr"));
        const struct {
            std::string path;
            std::string message;
        } cases[] = {
            {truncated, truncated + "\nUnexpected file format."},
            {missing, missing + " was not found."},
            {folder, folder + " is a folder, not a file."},
            {fifo, fifo + " is a named pipe (FIFO), not a file."},
        };
        for (const auto& c : cases) {
            fixture.prompts.Clear();
            fixture.prompts.openAnswers = {c.path};
            fixture.Trigger(CommandId::FileOpen);
            QCOMPARE(fixture.prompts.Messages(Shown::Error), std::vector<std::string>{c.message});
            QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
            QCOMPARE(fixture.app->RecentFiles().Entries(), std::vector<std::string>{File("whole.tvr")});
        }
        QCOMPARE(fixture.app->DocManager().Documents().size(), std::size_t{1});

        // Cancel in the Open dialog opens nothing and says nothing.
        fixture.prompts.Clear();
        fixture.prompts.openAnswers = {""};
        fixture.Trigger(CommandId::FileOpen);
        QCOMPARE(fixture.prompts.shown.size(), std::size_t{1});
    }

    // Save of a case opened through a symbolic link updates the file the
    // link names, and the link stays a link; a file with a second name (hard
    // link) is saved under this one, and the user is told the other keeps
    // the old case.
    void saveThroughLinks()
    {
        const std::string real = SavedDefaultCase("real.tvr");
        const std::string link = File("link.tvr");
        fs::create_symlink("real.tvr", link);
        AppFixture fixture;
        fixture.prompts.openAnswers = {link};
        fixture.Trigger(CommandId::FileOpen);
        CTavrinDoc* document = fixture.Frame().ActiveDocument();
        QVERIFY(document != nullptr);
        QCOMPARE(document->GetPathName(), link);
        document->m_caseName = "changed";
        document->Recompute();
        fixture.Trigger(CommandId::FileSave);
        QVERIFY(fs::is_symlink(link));
        QVERIFY(ReadBytes(real).find("changed") != std::string::npos);
        QVERIFY(fixture.prompts.Messages(Shown::Information).empty());

        const std::string second = File("second.tvr");
        fs::create_hard_link(real, second);
        const std::string before = ReadBytes(second);
        document->m_caseName = "again";
        document->Recompute();
        fixture.Trigger(CommandId::FileSave);
        QCOMPARE(fixture.prompts.Messages(Shown::Information),
                 std::vector<std::string>{link + " had 2 names (hard links); the other names keep the old "
                                                 "content, this one now names the new file."});
        QCOMPARE(ReadBytes(second), before);
        QVERIFY(ReadBytes(real).find("again") != std::string::npos);
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
    }

    // A case file with a value no dialog could enter (an air temperature of
    // 99 deg C) opens as it is and says so in the status bar while active.
    void outOfRangeValueWarnsInTheStatusBar()
    {
        std::string bytes = ReadBytes(SavedDefaultCase("odd.tvr"));
        const double temperature = 99.0;
        bytes.replace(1 + 34 + 16, 8, reinterpret_cast<const char*>(&temperature), 8);  // third double
        WriteBytes(File("odd.tvr"), bytes);
        AppFixture fixture;
        fixture.prompts.openAnswers = {File("odd.tvr")};
        fixture.Trigger(CommandId::FileOpen);
        AppFixture::Flush();
        QCOMPARE(fixture.Frame().ActiveDocument()->m_case.m_temperature, 99.0);
        QCOMPARE(fixture.Frame().MessagePane()->text(),
                 QStringLiteral("The air temperature of 99 deg C is outside the input dialogs' range of -45 to 40 deg C."));
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
    }

    // A save to a folder that does not exist fails with the file's message;
    // the document stays as it was.
    void failedSaveAsToAMissingFolder()
    {
        const std::string path = File("no-such-folder/x.tvr");
        AppFixture fixture;
        CTavrinDoc* document = fixture.Frame().ActiveDocument();
        document->Recompute();
        fixture.prompts.saveAnswers = {path};
        fixture.Trigger(CommandId::FileSaveAs);
        const std::vector<std::string> errors = fixture.prompts.Messages(Shown::Error);
        QCOMPARE(errors.size(), std::size_t{1});
        QVERIFY2(errors[0].find(path) != std::string::npos, errors[0].c_str());
        QVERIFY(document->IsModified());
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
        QCOMPARE(document->m_reportCounter, 1);
        QVERIFY(!fs::exists("Default Prop Cas01.txt"));
    }

    // Five files opened or saved: the four newest in the File menu, newest
    // first as "&1"; the list survives a restart, kept as File1..File4.
    void recentFilesSurviveARestart()
    {
        std::vector<std::string> paths;
        for (const char* name : {"one.tvr", "two.tvr", "three.tvr", "four.tvr", "five.tvr"})
            paths.push_back(SavedDefaultCase(name));
        AppFixture::ClearSettings();

        AppFixture fixture;
        for (const std::string& path : paths) {
            fixture.prompts.openAnswers = {path};
            fixture.Trigger(CommandId::FileOpen);
        }
        const QStringList expected = {QString::fromStdString("&1 " + AbbreviatePath(paths[4], 30)),
                                      QString::fromStdString("&2 " + AbbreviatePath(paths[3], 30)),
                                      QString::fromStdString("&3 " + AbbreviatePath(paths[2], 30)),
                                      QString::fromStdString("&4 " + AbbreviatePath(paths[1], 30))};
        const auto recentItems = [&fixture] {
            QStringList items;
            for (const QString& text : AppFixture::ItemTexts(fixture.Popup("&File")))
                if (text.startsWith(QLatin1Char('&')) && text.at(1).isDigit())
                    items << text;
            return items;
        };
        QCOMPARE(recentItems(), expected);
        QVERIFY(!AppFixture::ItemTexts(fixture.Popup("&File")).contains(QStringLiteral("Recent File")));

        QVERIFY(fixture.Restart());
        QCOMPARE(recentItems(), expected);
        {
            QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Tavra"));
            QCOMPARE(settings.value(QStringLiteral("Recent File List/File1")).toString(), QString::fromStdString(paths[4]));
            QCOMPARE(settings.value(QStringLiteral("Recent File List/File4")).toString(), QString::fromStdString(paths[1]));
            QVERIFY(!settings.contains(QStringLiteral("Recent File List/File5")));
        }

        // An entry opens its file; one whose file has gone is removed.
        fixture.Trigger(CommandId::FileMruFile4);
        QCOMPARE(fixture.ChildTitles().last(), QStringLiteral("two.tvr"));
        QCOMPARE(fixture.app->RecentFiles().Entries().front(), paths[1]);
        fs::remove(paths[3]);
        fixture.Trigger(CommandId::FileMruFile3);  // four.tvr, now third
        QCOMPARE(fixture.prompts.Messages(Shown::Error), std::vector<std::string>{paths[3] + " was not found."});
        QCOMPARE(fixture.app->RecentFiles().Entries(), (std::vector<std::string>{paths[1], paths[4], paths[2]}));
        QCOMPARE(recentItems().size(), 3);
    }
};

TAVRA_UI_TEST(DocumentCommandsTest);
#include "DocumentCommandsTest.moc"
