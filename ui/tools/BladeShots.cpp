// Pictures of the blade window and the blade template for the user guide and
// for checking them by eye: starts the real application with a case file
// (or the default case), opens the blade window beside the report, saves the
// main window as BLADE.png and the template, as the File menu exports it,
// as TEMPLATE.pdf.
//   tavra-bladeshots BLADE.png TEMPLATE.pdf [CASE.tvr]
#include "ui/exports/ExportCommands.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include <cstdio>

namespace {

// The real prompts, but the save dialog answers with the given file.
class CScriptedSave : public CQtUserPrompts {
public:
    explicit CScriptedSave(std::string path) : m_path(std::move(path)) {}
    std::optional<std::string> GetSaveFileName(QWidget*, const std::string&, const std::vector<std::string>&,
                                               const std::string&) override
    {
        return m_path;
    }
    bool AskYesNo(QWidget*, const std::string&) override { return true; }  // replace

private:
    std::string m_path;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: tavra-bladeshots BLADE.png TEMPLATE.pdf [CASE.tvr]\n");
        return 2;
    }
    CScriptedSave prompts(arguments[2].toStdString());
    std::vector<std::string> caseFile;
    if (arguments.size() > 3)
        caseFile.push_back(arguments[3].toStdString());
    CTavrinApp app(caseFile, prompts);
    if (!app.InitInstance())
        return app.ExitCode();
    CMainFrame& frame = *app.MainFrame();
    frame.resize(1500, 1000);
    frame.OnCommand(CommandId::ViewBladePlots);
    frame.MdiArea()->activeSubWindow()->showMaximized();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    if (!frame.grab().save(arguments[1])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    frame.OnCommand(CommandId::FileExportTemplatePdf);
    return 0;
}
