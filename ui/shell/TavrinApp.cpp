#include "ui/shell/TavrinApp.h"

#include "text/StringTable.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/AboutDlg.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Resources.h"
#include "ui/shell/SettingsFiles.h"
#include "ui/shell/UserPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

CTavrinApp::CTavrinApp(std::vector<std::string> arguments, CUserPrompts& prompts)
    : m_arguments(std::move(arguments)), m_prompts(prompts), m_recentFiles(res::kRecentFileCount),
      m_printService(prompts), m_docManager(prompts, m_recentFiles)
{
}

CTavrinApp::~CTavrinApp()
{
    // As the settings are only written at the end, an unregistration that
    // removed them must not write them back.
    if (m_started && m_commandLine.m_nShellCommand != CCommandLineInfo::AppUnregister)
        SaveStdProfileSettings();
    m_mainFrame.reset();
    m_docManager.CloseAllDocuments();
}

void CTavrinApp::SetRegistryKey()
{
    QCoreApplication::setOrganizationName(ToQString(res::kRegistryKey));
    QCoreApplication::setApplicationName(ToQString(res::kAppName));
}

void CTavrinApp::LoadStdProfileSettings()
{
    m_unusableSettings = UnusableSettingsFile();
    if (m_unusableSettings) {
        m_prompts.ShowError(nullptr, FormatMessage(res::kSettingsUnreadable, {*m_unusableSettings}));
        return;
    }
    m_recentFiles.ReadList();
    QSettings settings;
    settings.beginGroup(ToQString(res::kSettingsSection));
    m_printService.SetPreviewPages(settings.value(ToQString(res::kPreviewPagesEntry), 0).toInt());
    // A settings file that is a folder or cannot be read leaves every setting at
    // its default; say so rather than losing the recent files in silence.
    if (settings.status() != QSettings::NoError)
        m_prompts.ShowError(nullptr, FormatMessage(res::kSettingsUnreadable, {settings.fileName().toStdString()}));
}

void CTavrinApp::SaveStdProfileSettings()
{
    if (m_unusableSettings)
        return;
    m_recentFiles.WriteList();
    QSettings settings;
    settings.beginGroup(ToQString(res::kSettingsSection));
    if (m_printService.PreviewPages() != 0)
        settings.setValue(ToQString(res::kPreviewPagesEntry), m_printService.PreviewPages());
    if (m_mainFrame != nullptr && m_mainFrame->WasShown())
        settings.setValue(ToQString(res::kMainFrameGeometryEntry), m_mainFrame->GeometryToSave());
}

QByteArray CTavrinApp::SavedMainFrameGeometry() const
{
    if (m_unusableSettings)
        return {};
    QSettings settings;
    settings.beginGroup(ToQString(res::kSettingsSection));
    return settings.value(ToQString(res::kMainFrameGeometryEntry)).toByteArray();
}

bool CTavrinApp::InitInstance()
{
    SetRegistryKey();
    m_commandLine = ParseCommandLine(m_arguments);
    m_started = true;
    LoadStdProfileSettings();

    m_mainFrame = std::make_unique<CMainFrame>(*this);
    if (!m_mainFrame->LoadFrame()) {
        m_exitCode = 1;
        return false;
    }
    if (!ProcessShellCommand(m_commandLine))
        return false;
    m_mainFrame->show();
    return true;
}

bool CTavrinApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew: OnFileNew(); return true;
    case CCommandLineInfo::FileOpen:
        if (m_docManager.OpenDocumentFile(info.m_strFileName) != nullptr)
            return true;
        m_exitCode = 1;
        return false;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        m_exitCode = PrintFromCommandLine(info) ? 0 : 1;
        return false;
    case CCommandLineInfo::AppUnregister:
        m_exitCode = Unregister() ? 0 : 1;
        return false;
    }
    return false;
}

bool CTavrinApp::PrintFromCommandLine(const CCommandLineInfo& info)
{
    // The main window stays hidden; the document is printed and closed.
    if (info.m_strFileName.empty()) {
        m_prompts.ShowError(nullptr, std::string(res::kPrintNeedsFile));
        return false;
    }
    CTavrinDoc* document = m_docManager.OpenDocumentFile(info.m_strFileName);
    if (document == nullptr)
        return false;
    CTavrinView* view = m_mainFrame->ActiveView();
    const bool printed = view != nullptr && view->OnFilePrintDirect(info.m_strPrinterName);
    m_docManager.CloseDocument(*document);
    return printed;
}

bool CTavrinApp::Unregister()
{
    bool removed = true;
    if (const auto unusable = UnusableSettingsFile()) {
        removed = QFile::remove(QFile::decodeName(QByteArray::fromStdString(*unusable)));
    } else {
        QSettings settings;
        settings.clear();
        settings.sync();
        removed = settings.status() == QSettings::NoError;
        const QString file = settings.fileName();
        if (QFileInfo::exists(file))
            removed = QFile::remove(file) && removed;
        QDir().rmdir(QFileInfo(file).absolutePath());  // the organisation's folder, when empty
    }
    if (removed)
        m_prompts.ShowInformation(nullptr, std::string(res::kUnregisterDone));
    else
        m_prompts.ShowError(nullptr, std::string(res::kUnregisterFailed));
    return removed;
}

bool CTavrinApp::OnMainFrameClosing()
{
    if (!m_docManager.SaveAllModified())
        return false;
    m_docManager.CloseAllDocuments();
    return true;
}

void CTavrinApp::OnFileNew()
{
    m_docManager.OpenNewDocument();
}

void CTavrinApp::OnFileOpen()
{
    m_docManager.OnFileOpen();
}

void CTavrinApp::OnFilePrintSetup()
{
    m_printService.PrintSetup(m_mainFrame.get());
}

void CTavrinApp::OnOpenRecentFile(std::size_t index)
{
    m_docManager.OpenRecentFile(index);
    if (m_mainFrame != nullptr)
        m_mainFrame->UpdateCommandUI();
}

void CTavrinApp::ShowAboutBox()
{
    auto* dialog = new CAboutDlg(m_mainFrame.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}
