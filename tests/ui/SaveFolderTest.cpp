// The save dialogs (Save As, every export) open in the document's own
// folder: the case file's, or the working folder for a new document; never
// the folder a file dialog visited last.
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/exports/ExportCommands.h"
#include "ui/shell/QtUserPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs act on the file dialog the next call opens, once it is shown.
void OnNextFileDialog(const std::function<void(QFileDialog&)>& act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        act(*dialog);
    });
}

}  // namespace

class SaveFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void proposedNamesOpenInTheirOwnFolder()
    {
        const QString working = m_dir.filePath(QStringLiteral("working"));
        const QString cases = m_dir.filePath(QStringLiteral("cases"));
        const QString elsewhere = m_dir.filePath(QStringLiteral("wind-tunnel"));
        for (const QString& folder : {working, cases, elsewhere})
            QVERIFY(QDir().mkpath(folder));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working));

        CQtUserPrompts prompts;
        // A dialog that visited another folder and was accepted there, as
        // opening a measured file does.
        OnNextFileDialog([&elsewhere](QFileDialog& dialog) {
            dialog.setDirectory(elsewhere);
            dialog.selectFile(elsewhere + QStringLiteral("/run.txt"));
            QMetaObject::invokeMethod(&dialog, "accept");  // protected in QFileDialog
        });
        QVERIFY(prompts.GetSaveFileName(nullptr, "Elsewhere", {"Text (*.txt)"}, "run.txt").has_value());

        struct Case {
            const char* name;
            std::string proposed;
            QString folder;
            QString file;
        };
        const Case rows[] = {
            {"a new document's Save As", "Tavras1.tvr", working, QStringLiteral("Tavras1.tvr")},
            {"a new document's export", "Tavras1-template.pdf", working, QStringLiteral("Tavras1-template.pdf")},
            {"a saved document's export", (cases + QStringLiteral("/racer.csv")).toStdString(), cases,
             QStringLiteral("racer.csv")},
        };
        for (const Case& row : rows) {
            QString shownFolder;
            QStringList shownFiles;
            OnNextFileDialog([&](QFileDialog& dialog) {
                shownFolder = dialog.directory().absolutePath();
                shownFiles = dialog.selectedFiles();
                dialog.reject();
            });
            QVERIFY2(!prompts.GetSaveFileName(nullptr, "Save", {"Any (*)"}, row.proposed).has_value(), row.name);
            QCOMPARE(shownFolder, QDir(row.folder).absolutePath());
            QCOMPARE(shownFiles, QStringList{QDir(row.folder).absoluteFilePath(row.file)});
        }
        QVERIFY(QDir::setCurrent(before));
    }
};

TAVRA_UI_TEST(SaveFolderTest);
#include "SaveFolderTest.moc"
