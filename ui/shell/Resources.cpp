#include "ui/shell/Resources.h"

namespace res {
namespace {

using Item = MenuItem;

Item Cmd(std::string_view text, CommandId id) { return Item{Item::Command, text, id}; }
Item Sep() { return Item{Item::Separator, {}, CommandId::None}; }
Item Recent() { return Item{Item::RecentFiles, kRecentFilePlaceholder, CommandId::None}; }

}  // namespace

const std::vector<MenuPopup>& NoDocumentMenu()
{
    static const std::vector<MenuPopup> menu = {
        {"&File",
         {Cmd("&New\tCtrl+N", CommandId::FileNew), Cmd("&Open...\tCtrl+O", CommandId::FileOpen), Sep(),
          Cmd("P&rint Setup...", CommandId::FilePrintSetup), Sep(), Recent(), Sep(),
          Cmd("E&xit", CommandId::AppExit)}},
        {"&View", {Cmd("&Toolbar", CommandId::ViewToolbar), Cmd("&Status Bar", CommandId::ViewStatusBar)}},
        {"&Help", {Cmd("&About tavrin...", CommandId::AppAbout)}},
    };
    return menu;
}

const std::vector<MenuPopup>& DocumentMenu()
{
    static const std::vector<MenuPopup> menu = {
        {"&File",
         {Cmd("&New\tCtrl+N", CommandId::FileNew), Cmd("&Open...\tCtrl+O", CommandId::FileOpen),
          Cmd("&Close", CommandId::FileClose), Cmd("Save &As...", CommandId::FileSaveAs),
          Cmd("Export Stations (CSV)...", CommandId::FileExportStationsCsv),
          Cmd("Export Report (PDF)...", CommandId::FileExportReportPdf),
          Cmd("Export Blade Template (PDF)...", CommandId::FileExportTemplatePdf),
          Cmd("Export Blade Template (SVG)...", CommandId::FileExportTemplateSvg), Sep(),
          Cmd("&Print...\tCtrl+P", CommandId::FilePrint), Cmd("Print Pre&view", CommandId::FilePrintPreview),
          Cmd("P&rint Setup...", CommandId::FilePrintSetup), Sep(), Recent(), Sep(),
          Cmd("E&xit", CommandId::AppExit)}},
        {"&Edit",
         {Cmd("&Undo\tCtrl+Z", CommandId::EditUndo), Sep(), Cmd("Cu&t\tCtrl+X", CommandId::EditCut),
          Cmd("&Copy\tCtrl+C", CommandId::EditCopy), Cmd("&Paste\tCtrl+V", CommandId::EditPaste)}},
        {"&View",
         {Cmd("&Toolbar", CommandId::ViewToolbar), Cmd("&Status Bar", CommandId::ViewStatusBar),
          Cmd("&Blade Plots", CommandId::ViewBladePlots), Cmd("&Performance", CommandId::ViewPerformance)}},
        {kWindowMenuTitle,
         {Cmd("&New Window", CommandId::WindowNew), Cmd("&Cascade", CommandId::WindowCascade),
          Cmd("&Tile", CommandId::WindowTileHorz), Cmd("&Arrange Icons", CommandId::WindowArrange)}},
        {"&Help", {Cmd("&About tavrin...", CommandId::AppAbout)}},
        {"Input Data",
         {Cmd("Case Name  / Atmosphere", CommandId::EditCaseAndAtmosphere),
          Cmd("Aircraft  Data", CommandId::EditAircraftData),
          Cmd("Propeller Data", CommandId::EditPropellerData)}},
    };
    return menu;
}

const std::vector<Accelerator>& Accelerators()
{
    static const std::vector<Accelerator> table = {
        {CommandId::FileNew, {"Ctrl+N"}},
        {CommandId::FileOpen, {"Ctrl+O"}},
        {CommandId::FileSave, {"Ctrl+S"}},
        {CommandId::FilePrint, {"Ctrl+P"}},
        {CommandId::EditUndo, {"Ctrl+Z", "Alt+Backspace"}},
        {CommandId::EditCut, {"Ctrl+X", "Shift+Del"}},
        {CommandId::EditCopy, {"Ctrl+C", "Ctrl+Ins"}},
        {CommandId::EditPaste, {"Ctrl+V", "Shift+Ins"}},
        {CommandId::NextPane, {"F6"}},
        {CommandId::PrevPane, {"Shift+F6"}},
    };
    return table;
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

CommandText TextOfCommand(CommandId id)
{
    switch (id) {
    case CommandId::FileNew: return {"Create a new document", "New"};
    case CommandId::FileOpen: return {"Open an existing document", "Open"};
    case CommandId::FileClose: return {"Close the active document", "Close"};
    case CommandId::FileSave: return {"Save the active document", "Save"};
    case CommandId::FileSaveAs: return {"Save the active document with a new name", "Save As"};
    case CommandId::FilePrint: return {"Print the active document", "Print"};
    case CommandId::FilePrintDirect: return {"Print the active document", "Print"};
    case CommandId::FilePrintPreview: return {"Display full pages", "Print Preview"};
    case CommandId::FilePrintSetup: return {"Change the printer and printing options", "Print Setup"};
    case CommandId::FileMruFile1:
    case CommandId::FileMruFile2:
    case CommandId::FileMruFile3:
    case CommandId::FileMruFile4: return {"Open this document", {}};
    case CommandId::AppExit: return {"Quit the application; prompts to save documents", "Exit"};
    case CommandId::EditUndo: return {"Undo the last action", "Undo"};
    case CommandId::EditCut: return {"Cut the selection and put it on the Clipboard", "Cut"};
    case CommandId::EditCopy: return {"Copy the selection and put it on the Clipboard", "Copy"};
    case CommandId::EditPaste: return {"Insert Clipboard contents", "Paste"};
    case CommandId::ViewToolbar: return {"Show or hide the toolbar", "Toggle ToolBar"};
    case CommandId::ViewStatusBar: return {"Show or hide the status bar", "Toggle StatusBar"};
    case CommandId::WindowNew: return {"Open another window for the active document", "New Window"};
    case CommandId::WindowCascade: return {"Arrange windows so they overlap", "Cascade Windows"};
    case CommandId::WindowTileHorz: return {"Arrange windows as non-overlapping tiles", "Tile Windows"};
    case CommandId::WindowArrange: return {"Arrange icons at the bottom of the window", "Arrange Icons"};
    case CommandId::AppAbout: return {"Display program information, version number and copyright", "About"};
    case CommandId::ViewBladePlots:
        return {"Show the blade: its planform and its stations plotted against the radius", "Blade Plots"};
    case CommandId::ViewPerformance:
        return {"Show how the designed propeller performs from static thrust to top speed", "Performance"};
    case CommandId::FileExportStationsCsv: return {"Write the station table to a CSV file", "Export Stations"};
    case CommandId::FileExportReportPdf: return {"Write the printed report page to a PDF file", "Export Report"};
    case CommandId::FileExportTemplatePdf:
        return {"Write the full-size blade template to a PDF file", "Export Blade Template"};
    case CommandId::FileExportTemplateSvg:
        return {"Write the full-size blade template to an SVG file", "Export Blade Template"};
    case CommandId::None:
    case CommandId::EditCaseAndAtmosphere:
    case CommandId::EditAircraftData:
    case CommandId::EditPropellerData:
    case CommandId::NextPane:
    case CommandId::PrevPane: return {};
    }
    return {};
}

}  // namespace res
