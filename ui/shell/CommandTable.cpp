#include "ui/shell/CommandTable.h"

#include "document/TavrinDoc.h"
#include "ui/blade/BladeView.h"
#include "ui/exports/ExportCommands.h"
#include "ui/help/UserGuideWindow.h"
#include "ui/imported/ImportPropellerDlg.h"
#include "ui/imported/ImportedPropellerView.h"
#include "ui/model3d/Model3dView.h"
#include "ui/model3d/SolidExport.h"
#include "ui/optimum/OptimumView.h"
#include "ui/drive/DriveView.h"
#include "ui/performance/PerformanceView.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/ChildFrame.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/OtherWindow.h"
#include "ui/shell/Resources.h"
#include "ui/shell/TavrinApp.h"

#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

// To add a command: an id in CommandIds.h, a row here (its handler a lambda
// calling what does the work) and its place in a menu below or on the
// toolbar. The main frame makes its action, keys, prompt and enabling from
// the row.
const std::vector<Command>& Commands()
{
    using T = const CommandTarget&;
    static const std::vector<Command> table = {
        {CommandId::FileNew, "&New\tCtrl+N", {"Ctrl+N"}, "Create a new document", "New", Enabling::Always,
         [](T t) { t.app.OnFileNew(); }},
        {CommandId::FileOpen, "&Open...\tCtrl+O", {"Ctrl+O"}, "Open an existing document", "Open", Enabling::Always,
         [](T t) { t.app.OnFileOpen(); }},
        {CommandId::FileImportPropeller, "&Import Propeller...", {},
         "Analyse a propeller from its blade geometry and section polar files", "Import Propeller",
         Enabling::Always,
         [](T t) {
             // A file the analysis refuses is named, and the dialog comes
             // back with the entries as they were.
             CImportPropellerDlg dialog(t.frame.Prompts(), t.frame.DialogParent());
             while (dialog.exec() == QDialog::Accepted && dialog.Import())
                 if (OpenImportedPropeller(t.frame, *dialog.Import()) != nullptr)
                     break;
         }},
        {CommandId::FileClose, "&Close", {}, "Close the active document", "Close", Enabling::WithDocument,
         [](T t) { t.app.DocManager().OnFileClose(*t.document); }},
        {CommandId::FileSave, {}, {"Ctrl+S"}, "Save the active document", "Save", Enabling::WithDocument,
         [](T t) { t.app.DocManager().DoFileSave(*t.document); }},
        {CommandId::FileSaveAs, "Save &As...", {}, "Save the active document with a new name", "Save As",
         Enabling::WithDocument, [](T t) { t.app.DocManager().DoSaveAs(*t.document); }},
        {CommandId::FilePrintSetup, "P&rint Setup...", {}, "Change the printer and printing options", "Print Setup",
         Enabling::Always, [](T t) { t.app.OnFilePrintSetup(); }},
        // The report, the blade template or the performance plots: what the active window prints.
        // An imported propeller's window prints its charts.
        {CommandId::FilePrint, "&Print...\tCtrl+P", {"Ctrl+P"}, "Print the active document", "Print",
         Enabling::WithPrintableWindow,
         [](T t) {
             if (t.document != nullptr)
                 t.frame.ActiveChild()->ChildView()->OnFilePrint();
             else
                 t.otherWindow->OnFilePrint();
         }},
        // Printing without the print dialog, as a print from the command line does; in no menu.
        {CommandId::FilePrintDirect, {}, {}, "Print the active document", "Print", Enabling::WithReportView,
         [](T t) { t.reportView->OnFilePrintDirect(); }},
        {CommandId::FilePrintPreview, "Print Pre&view", {}, "Display full pages", "Print Preview",
         Enabling::WithPrintableWindow,
         [](T t) {
             if (t.document != nullptr)
                 t.frame.ActiveChild()->ChildView()->OnFilePrintPreview();
             else
                 t.otherWindow->OnFilePrintPreview();
         }},
        // The recent files show and enable themselves as the list fills.
        {CommandId::FileMruFile1, {}, {}, "Open this document", {}, Enabling::Always,
         [](T t) { t.app.OnOpenRecentFile(0); }},
        {CommandId::FileMruFile2, {}, {}, "Open this document", {}, Enabling::Always,
         [](T t) { t.app.OnOpenRecentFile(1); }},
        {CommandId::FileMruFile3, {}, {}, "Open this document", {}, Enabling::Always,
         [](T t) { t.app.OnOpenRecentFile(2); }},
        {CommandId::FileMruFile4, {}, {}, "Open this document", {}, Enabling::Always,
         [](T t) { t.app.OnOpenRecentFile(3); }},

        // The report has no selection: Edit stays disabled.
        {CommandId::EditUndo, "&Undo\tCtrl+Z", {"Ctrl+Z", "Alt+Backspace"}, "Undo the last action", "Undo",
         Enabling::Never, nullptr},
        {CommandId::EditCut, "Cu&t\tCtrl+X", {"Ctrl+X", "Shift+Del"}, "Cut the selection and put it on the Clipboard",
         "Cut", Enabling::Never, nullptr},
        {CommandId::EditCopy, "&Copy\tCtrl+C", {"Ctrl+C", "Ctrl+Ins"},
         "Copy the selection and put it on the Clipboard", "Copy", Enabling::Never, nullptr},
        {CommandId::EditPaste, "&Paste\tCtrl+V", {"Ctrl+V", "Shift+Ins"}, "Insert Clipboard contents", "Paste",
         Enabling::Never, nullptr},

        // Another window of the active one's kind.
        {CommandId::WindowNew, "&New Window", {}, "Open another window for the active document", "New Window",
         Enabling::WithDocument,
         [](T t) { t.frame.OpenWindow(t.frame.ActiveChild()->ChildView()->NewViewOf(*t.document, t.frame)); }},
        {CommandId::WindowArrange, "&Arrange Icons", {}, "Arrange icons at the bottom of the window", "Arrange Icons",
         Enabling::WithWindow, [](T t) { t.frame.ArrangeIcons(); }},
        {CommandId::WindowCascade, "&Cascade", {}, "Arrange windows so they overlap", "Cascade Windows",
         Enabling::WithWindow, [](T t) { t.frame.CascadeChildren(); }},
        {CommandId::WindowTileHorz, "&Tile", {}, "Arrange windows as non-overlapping tiles", "Tile Windows",
         Enabling::WithWindow, [](T t) { t.frame.MdiArea()->tileSubWindows(); }},
        // As the platform's multiple-document windows do; in no menu. Closing
        // the document's last window asks to save it first.
        {CommandId::WindowCloseChild, {}, {"Ctrl+F4"}, {}, {}, Enabling::WithWindow,
         [](T t) { t.frame.CloseActiveWindow(); }},

        {CommandId::HelpUserGuide, "&User Guide\tF1", {"F1"}, "Read the user guide, shipped with the program",
         "User Guide", Enabling::Always, [](T t) { ShowUserGuide(&t.frame, t.frame.Prompts()); }},
        {CommandId::AppAbout, "&About tavrin...", {}, "Display program information, version number and copyright",
         "About", Enabling::Always, [](T t) { t.app.ShowAboutBox(); }},
        {CommandId::AppExit, "E&xit", {}, "Quit the application; prompts to save documents", "Exit",
         Enabling::Always, [](T t) { t.frame.close(); }},
        // The report has one pane.
        {CommandId::NextPane, {}, {"F6"}, {}, {}, Enabling::Never, nullptr},
        {CommandId::PrevPane, {}, {"Shift+F6"}, {}, {}, Enabling::Never, nullptr},

        {CommandId::ViewToolbar, "&Toolbar", {}, "Show or hide the toolbar", "Toggle ToolBar", Enabling::Always,
         [](T t) { t.frame.ToolBar()->setVisible(!t.frame.ToolBar()->isVisibleTo(&t.frame)); },
         [](const CMainFrame& frame) { return frame.ToolBar()->isVisibleTo(&frame); }},
        {CommandId::ViewStatusBar, "&Status Bar", {}, "Show or hide the status bar", "Toggle StatusBar",
         Enabling::Always, [](T t) { t.frame.statusBar()->setVisible(!t.frame.statusBar()->isVisibleTo(&t.frame)); },
         [](const CMainFrame& frame) { return frame.statusBar()->isVisibleTo(&frame); }},

        // The input dialogs, over a report window of the active document.
        {CommandId::EditCaseAndAtmosphere, "Case Name  / Atmosphere", {}, {}, {}, Enabling::WithReportView,
         [](T t) { t.reportView->EditCaseAndAtmosphere(); }},
        {CommandId::EditAircraftData, "Aircraft  Data", {}, {}, {}, Enabling::WithReportView,
         [](T t) { t.reportView->EditAircraftData(); }},
        {CommandId::EditPropellerData, "Propeller Data", {}, {}, {}, Enabling::WithReportView,
         [](T t) { t.reportView->EditPropellerData(); }},

        {CommandId::ViewBladePlots, "&Blade Plots", {},
         "Show the blade: its planform and its stations plotted against the radius", "Blade Plots",
         Enabling::WithDocument, [](T t) { t.frame.OpenWindow(new CBladeView(*t.document, t.frame.Printing())); }},
        {CommandId::FileExportStationsCsv, "Export Stations (CSV)...", {}, "Write the station table to a CSV file",
         "Export Stations", Enabling::WithDocument,
         [](T t) { ExportStationsCsv(t.frame.DialogParent(), t.frame.Prompts(), *t.document); }},
        {CommandId::FileExportReportPdf, "Export Report (PDF)...", {}, "Write the printed report page to a PDF file",
         "Export Report", Enabling::WithDocument,
         [](T t) { ExportReportPdf(t.frame.DialogParent(), t.frame.Prompts(), t.frame.Printing(), *t.document); }},
        {CommandId::FileExportTemplatePdf, "Export Blade Template (PDF)...", {},
         "Write the full-size blade template to a PDF file", "Export Blade Template", Enabling::WithDocument,
         [](T t) { ExportTemplatePdf(t.frame.DialogParent(), t.frame.Prompts(), t.frame.Printing(), *t.document); }},
        {CommandId::FileExportTemplateSvg, "Export Blade Template (SVG)...", {},
         "Write the full-size blade template to an SVG file", "Export Blade Template", Enabling::WithDocument,
         [](T t) { ExportTemplateSvg(t.frame.DialogParent(), t.frame.Prompts(), t.frame.Printing(), *t.document); }},
        {CommandId::ViewPerformance, "&Performance", {},
         "Show how the designed propeller performs from static thrust to top speed", "Performance",
         Enabling::WithDocument,
         [](T t) {
             t.frame.OpenWindow(new CPerformanceView(*t.document, t.frame.Printing(), t.frame.Prompts()));
         }},
        {CommandId::ViewOptimumBlade, "&Optimum Blade", {},
         "Show the optimum blade that gives the drag at the design point beside the report's blade",
         "Optimum Blade", Enabling::WithDocument,
         [](T t) { t.frame.OpenWindow(new COptimumView(*t.document, t.frame.Printing(), t.frame.Prompts())); }},
        {CommandId::FileExportOptimumCsv, "Export Optimum Blade (CSV)...", {},
         "Write the optimum blade's stations to a CSV file", "Export Optimum Blade", Enabling::WithDocument,
         [](T t) { ExportOptimumCsv(t.frame.DialogParent(), t.frame.Prompts(), *t.document); }},
        {CommandId::FileExportOptimumTemplatePdf, "Export Optimum Blade Template (PDF)...", {},
         "Write the optimum blade's full-size template to a PDF file", "Export Optimum Blade Template",
         Enabling::WithDocument,
         [](T t) { ExportOptimumTemplatePdf(t.frame.DialogParent(), t.frame.Prompts(), t.frame.Printing(), *t.document); }},
        {CommandId::FileExportOptimumTemplateSvg, "Export Optimum Blade Template (SVG)...", {},
         "Write the optimum blade's full-size template to an SVG file", "Export Optimum Blade Template",
         Enabling::WithDocument,
         [](T t) { ExportOptimumTemplateSvg(t.frame.DialogParent(), t.frame.Prompts(), t.frame.Printing(), *t.document); }},
        {CommandId::ViewModel3d, "&3-D Model", {},
         "Show the whole propeller as a solid that the mouse turns and zooms", "3-D Model",
         Enabling::WithDocument,
         [](T t) { t.frame.OpenWindow(new CModel3dView(*t.document, t.frame.Printing())); }},
        {CommandId::ViewDrive, "&Drive", {},
         "Show the propeller on a motor, battery and speed controller: current, speed, flight and endurance",
         "Drive", Enabling::WithDocument,
         [](T t) { t.frame.OpenWindow(new CDriveView(*t.document, t.frame.Printing(), t.frame.Prompts())); }},
        {CommandId::FileExportModel3d, "Export 3-D &Model...", {},
         "Write the whole propeller as a solid: STL to print, STEP for CAD", "Export 3-D Model",
         Enabling::WithDocument,
         [](T t) { ExportSolidModelWithOptions(t.frame, *t.document); }},
    };
    return table;
}

const Command* FindCommand(CommandId id)
{
    const std::vector<Command>& table = Commands();
    const auto found = std::find_if(table.begin(), table.end(), [id](const Command& row) { return row.id == id; });
    return found != table.end() ? &*found : nullptr;
}

namespace {

MenuItem Cmd(CommandId id) { return MenuItem{MenuItem::Command, id}; }
MenuItem Sep() { return MenuItem{MenuItem::Separator, CommandId::None}; }
MenuItem Recent() { return MenuItem{MenuItem::RecentFiles, CommandId::None}; }

}  // namespace

const std::vector<MenuPopup>& NoDocumentMenu()
{
    static const std::vector<MenuPopup> menu = {
        {"&File",
         {Cmd(CommandId::FileNew), Cmd(CommandId::FileOpen), Cmd(CommandId::FileImportPropeller), Sep(),
          Cmd(CommandId::FilePrintSetup), Sep(), Recent(),
          Sep(), Cmd(CommandId::AppExit)}},
        {"&View", {Cmd(CommandId::ViewToolbar), Cmd(CommandId::ViewStatusBar)}},
        {"&Help", {Cmd(CommandId::HelpUserGuide), Cmd(CommandId::AppAbout)}},
    };
    return menu;
}

const std::vector<MenuPopup>& DocumentMenu()
{
    static const std::vector<MenuPopup> menu = {
        {"&File",
         {Cmd(CommandId::FileNew), Cmd(CommandId::FileOpen), Cmd(CommandId::FileImportPropeller),
          Cmd(CommandId::FileClose), Cmd(CommandId::FileSaveAs),
          Cmd(CommandId::FileExportStationsCsv), Cmd(CommandId::FileExportReportPdf),
          Cmd(CommandId::FileExportTemplatePdf), Cmd(CommandId::FileExportTemplateSvg),
          Cmd(CommandId::FileExportOptimumCsv), Cmd(CommandId::FileExportOptimumTemplatePdf),
          Cmd(CommandId::FileExportOptimumTemplateSvg), Cmd(CommandId::FileExportModel3d), Sep(),
          Cmd(CommandId::FilePrint), Cmd(CommandId::FilePrintPreview), Cmd(CommandId::FilePrintSetup), Sep(),
          Recent(), Sep(), Cmd(CommandId::AppExit)}},
        {"&Edit",
         {Cmd(CommandId::EditUndo), Sep(), Cmd(CommandId::EditCut), Cmd(CommandId::EditCopy),
          Cmd(CommandId::EditPaste)}},
        {"&View",
         {Cmd(CommandId::ViewToolbar), Cmd(CommandId::ViewStatusBar), Cmd(CommandId::ViewBladePlots),
          Cmd(CommandId::ViewPerformance), Cmd(CommandId::ViewOptimumBlade), Cmd(CommandId::ViewModel3d),
          Cmd(CommandId::ViewDrive)}},
        {res::kWindowMenuTitle,
         {Cmd(CommandId::WindowNew), Cmd(CommandId::WindowCascade), Cmd(CommandId::WindowTileHorz),
          Cmd(CommandId::WindowArrange)}},
        {"&Help", {Cmd(CommandId::HelpUserGuide), Cmd(CommandId::AppAbout)}},
        {"Input Data",
         {Cmd(CommandId::EditCaseAndAtmosphere), Cmd(CommandId::EditAircraftData),
          Cmd(CommandId::EditPropellerData)}},
    };
    return menu;
}

const std::vector<CommandId>& ToolbarButtons()
{
    static const std::vector<CommandId> buttons = {
        CommandId::FileNew, CommandId::FileOpen,  CommandId::FileSave, CommandId::None,
        CommandId::EditCut, CommandId::EditCopy,  CommandId::EditPaste, CommandId::None,
        CommandId::FilePrint, CommandId::None,    CommandId::AppAbout,
    };
    return buttons;
}
