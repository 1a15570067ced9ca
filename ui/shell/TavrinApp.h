#pragma once

#include "ui/printing/PrintService.h"
#include "ui/shell/CommandLine.h"
#include "ui/shell/DocManager.h"
#include "ui/shell/RecentFileList.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CMainFrame;
class CUserPrompts;

// The application: starts the program (settings, the document template,
// the main window, the command line), ends it (the settings are written
// back) and handles the commands that need no document.
class CTavrinApp {
public:
    // arguments: the command line after the program's name.
    CTavrinApp(std::vector<std::string> arguments, CUserPrompts& prompts);
    ~CTavrinApp();
    CTavrinApp(const CTavrinApp&) = delete;
    CTavrinApp& operator=(const CTavrinApp&) = delete;

    // Start-up: true to run the event loop, false to end at once with
    // ExitCode (after a command-line print, an unregistration, or a file
    // that could not be opened, whose message has been shown).
    bool InitInstance();
    int ExitCode() const { return m_exitCode; }

    // Writes the recent files, the preview's page count (when not 0) and the
    // main window's geometry to the settings.
    void SaveStdProfileSettings();

    // The main window is closing: asks about every modified document (false
    // to stay open), then closes them all.
    bool OnMainFrameClosing();

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnOpenRecentFile(std::size_t index);
    // The About box, modal over the application; returns once it is shown.
    void ShowAboutBox();

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    CDocManager& DocManager() { return m_docManager; }
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    CPrintService& PrintService() { return m_printService; }
    CUserPrompts& Prompts() { return m_prompts; }
    const CCommandLineInfo& CommandLine() const { return m_commandLine; }
    QByteArray SavedMainFrameGeometry() const;

private:
    void SetRegistryKey();
    void LoadStdProfileSettings();
    bool ProcessShellCommand(const CCommandLineInfo& info);
    bool PrintFromCommandLine(const CCommandLineInfo& info);
    bool Unregister();

    std::vector<std::string> m_arguments;
    CUserPrompts& m_prompts;
    CCommandLineInfo m_commandLine;
    CRecentFileList m_recentFiles;
    CPrintService m_printService;
    CDocManager m_docManager;
    std::unique_ptr<CMainFrame> m_mainFrame;  // declared last: goes first
    int m_exitCode = 0;
    bool m_started = false;
    // A settings file that must not be touched (a FIFO, a device): the
    // settings are then neither read nor written.
    std::optional<std::string> m_unusableSettings;
};
