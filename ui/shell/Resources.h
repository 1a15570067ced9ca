#pragma once

#include <string_view>

// The application's own texts and tables: titles, settings names, menus,
// the toolbar, the About box and the shell's messages. The commands' texts,
// keys and prompts are the command table's (CommandTable.h); file-error and
// document messages are the core's string table's (text/StringTable.h).
namespace res {

inline constexpr std::string_view kAppName = "Tavra";          // message box captions
inline constexpr std::string_view kMainFrameTitle = "tavrin";  // the main window's title
inline constexpr std::string_view kDocName = "Tavras";         // "Tavras1", "Tavras2", ...
inline constexpr std::string_view kFilterCaseFiles = "Tavra (*.tvr)";
// Every file: on this platform "*.*" would hide names without a dot.
inline constexpr std::string_view kFilterAllFiles = "All Files (*)";
inline constexpr std::string_view kOpenTitle = "Open";
inline constexpr std::string_view kSaveAsTitle = "Save As";
inline constexpr std::string_view kIdleMessage = "Ready";
inline constexpr std::string_view kIndicatorCaps = "CAP";
inline constexpr std::string_view kIndicatorNum = "NUM";
inline constexpr std::string_view kIndicatorScroll = "SCRL";

// Settings: organisation, application, sections and entries.
inline constexpr std::string_view kRegistryKey = "Local AppWizard-Generated Applications";
inline constexpr std::string_view kRecentFileSection = "Recent File List";
inline constexpr std::string_view kRecentFileEntry = "File%1";  // File1 .. File4
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kPreviewPagesEntry = "PreviewPages";
// %1: the settings file. Shown once at start-up; the program goes on with its defaults.
inline constexpr std::string_view kSettingsUnreadable =
    "The settings in %1 could not be read, so Tavra starts with its defaults; the recent files "
    "and the window's place will not be kept.";
inline constexpr std::string_view kMainFrameGeometryEntry = "MainFrameGeometry";
inline constexpr int kRecentFileCount = 4;
inline constexpr int kRecentFileDisplayLength = 30;

// Messages; %1 is a document's name or a file's path.
inline constexpr std::string_view kAskToSave = "Save changes to %1?";
inline constexpr std::string_view kAskToReplace = "%1 already exists.\nDo you want to replace it?";
inline constexpr std::string_view kUnregisterDone =
    "System registry entries have been removed and the INI file (if any) was deleted.";
inline constexpr std::string_view kUnregisterFailed =
    "Not all of the system registry entries (or INI file) were removed.";
inline constexpr std::string_view kNoPrinter = "No printer is available to print %1.";
inline constexpr std::string_view kPrintFailed = "Failed to start print job.";
inline constexpr std::string_view kPrintNeedsFile = "Printing from the command line needs the name of a case file.";

// The exports of the File menu: dialog titles and file types.
inline constexpr std::string_view kExportStationsTitle = "Export Stations (CSV)";
inline constexpr std::string_view kExportReportTitle = "Export Report (PDF)";
inline constexpr std::string_view kExportTemplatePdfTitle = "Export Blade Template (PDF)";
inline constexpr std::string_view kExportTemplateSvgTitle = "Export Blade Template (SVG)";
inline constexpr std::string_view kExportOptimumCsvTitle = "Export Optimum Blade (CSV)";
inline constexpr std::string_view kExportOptimumTemplatePdfTitle = "Export Optimum Blade Template (PDF)";
inline constexpr std::string_view kExportOptimumTemplateSvgTitle = "Export Optimum Blade Template (SVG)";
inline constexpr std::string_view kFilterCsv = "CSV (*.csv)";
inline constexpr std::string_view kFilterPdf = "PDF (*.pdf)";
inline constexpr std::string_view kFilterSvg = "SVG (*.svg)";

// The About box.
inline constexpr std::string_view kAboutTitle = "About tavrin";
inline constexpr std::string_view kAboutVersion = "Tavra   Version 1.0";
inline constexpr std::string_view kAboutNotice = "Propeller design for model aircraft.";
inline constexpr std::string_view kAboutOk = "OK";
inline constexpr std::string_view kAboutFontFace = "MS Sans Serif";
inline constexpr int kAboutFontPoints = 8;

// The input dialogs. The fields' labels are the input rules' own
// (input/InputFields.h).
inline constexpr std::string_view kCaseAtmosphereTitle = "Case Name & Atmosphere Properties";
inline constexpr std::string_view kAircraftDataTitle = "Aircraft Data";
inline constexpr std::string_view kPropellerDataTitle = "Propeller Data";
inline constexpr std::string_view kCaseNameLabel = "Case Name";
inline constexpr std::string_view kTemperatureUnit = "deg C";
inline constexpr std::string_view kPressureAltitudeUnit = "km";
inline constexpr std::string_view kRelativeHumidityUnit = "Percent";
inline constexpr std::string_view kDialogOk = "OK";
inline constexpr std::string_view kDialogCancel = "Cancel";

// Text of the recent-file placeholder while the list is empty.
inline constexpr std::string_view kRecentFilePlaceholder = "Recent File";
// Title of the popup the open windows are listed in.
inline constexpr std::string_view kWindowMenuTitle = "&Window";

}  // namespace res
