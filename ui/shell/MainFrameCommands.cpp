#include "ui/shell/MainFrame.h"

#include "document/TavrinDoc.h"
#include "export/CaseWarnings.h"
#include "ui/shell/AppIcons.h"
#include "ui/shell/ChildFrame.h"
#include "ui/shell/QtText.h"
#include "ui/shell/RecentFileList.h"
#include "ui/shell/Resources.h"
#include "ui/shell/TavrinApp.h"
#include "ui/shell/UserPrompts.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

// The main frame's commands: actions made from the command table, the menus
// and toolbar built from them, enabling, and the dispatch to the handlers.

namespace {

constexpr std::size_t kMaxListedWindows = 9;

// Whether the command's target is there: its document, its report view.
bool CanRun(Enabling enabling, const CommandTarget& target)
{
    switch (enabling) {
    case Enabling::Always: return true;
    case Enabling::WithDocument: return target.document != nullptr;
    case Enabling::WithReportView: return target.reportView != nullptr;
    case Enabling::WithWindow: return !target.frame.OpenWindows().empty();
    case Enabling::WithPrintableWindow: return target.document != nullptr || target.otherWindow != nullptr;
    case Enabling::Never: return false;
    }
    return false;
}

}  // namespace

void CMainFrame::CreateActions()
{
    for (const Command& command : Commands()) {
        auto* action = new QAction(ToQString(command.text), this);
        action->setStatusTip(ToQString(command.prompt));
        action->setToolTip(ToQString(command.tooltip));
        action->setData(static_cast<int>(command.id));
        QList<QKeySequence> shortcuts;
        for (std::string_view key : command.keys)
            shortcuts << QKeySequence(ToQString(key), QKeySequence::PortableText);
        action->setShortcuts(shortcuts);
        action->setShortcutContext(Qt::WindowShortcut);
        if (command.checked != nullptr) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        addAction(action);  // the keys work with or without menus and bars
        const CommandId id = command.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions[id] = action;
    }
    m_recentPlaceholder = new QAction(ToQString(res::kRecentFilePlaceholder), this);
    m_recentPlaceholder->setEnabled(false);
}

QMenu* CMainFrame::BuildPopup(const MenuPopup& popup)
{
    auto* menu = new QMenu(ToQString(popup.title), this);
    bool isFileMenu = false;
    for (const MenuItem& item : popup.items) {
        switch (item.kind) {
        case MenuItem::Separator: menu->addSeparator(); break;
        case MenuItem::RecentFiles:
            isFileMenu = true;
            menu->addAction(m_recentPlaceholder);
            for (CommandId id : {CommandId::FileMruFile1, CommandId::FileMruFile2, CommandId::FileMruFile3,
                                 CommandId::FileMruFile4})
                menu->addAction(m_actions.at(id));
            break;
        case MenuItem::Command: menu->addAction(m_actions.at(item.id)); break;
        }
    }
    if (isFileMenu)
        m_fileMenus.push_back(menu);
    if (popup.title == res::kWindowMenuTitle) {
        m_windowMenu = menu;
        m_windowListSeparator = menu->addSeparator();
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowList);
    }
    connect(menu, &QMenu::hovered, this, [this](QAction* action) {
        m_promptlessItemHovered = action->statusTip().isEmpty() && !action->isSeparator();
        if (m_promptlessItemHovered)
            m_messagePane->clear();
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        m_promptlessItemHovered = false;
        m_messagePane->setText(IdleMessage());
    });
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    return menu;
}

void CMainFrame::CreateMenus()
{
    for (const MenuPopup& popup : NoDocumentMenu())
        m_noDocumentPopups.push_back(BuildPopup(popup));
    for (const MenuPopup& popup : DocumentMenu())
        m_documentPopups.push_back(BuildPopup(popup));
    m_showingDocumentMenu = true;  // so that ShowMenu fills the bar
    ShowMenu(false);
}

void CMainFrame::ShowMenu(bool documentMenu)
{
    if (documentMenu == m_showingDocumentMenu)
        return;
    m_showingDocumentMenu = documentMenu;
    menuBar()->clear();
    for (QMenu* popup : documentMenu ? m_documentPopups : m_noDocumentPopups)
        menuBar()->addMenu(popup);
}

std::vector<QMenu*> CMainFrame::MenuBarPopups() const
{
    return m_showingDocumentMenu ? m_documentPopups : m_noDocumentPopups;
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->setMovable(true);  // with its gripper
    m_toolBar->setFloatable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (CommandId id : ToolbarButtons()) {
        if (id == CommandId::None) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_actions.at(id);
        action->setIcon(ToolbarIcon(id));
        m_toolBar->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    setDockOptions(dockOptions() | QMainWindow::AnimatedDocks);
}

QAction* CMainFrame::Action(CommandId id) const
{
    const auto found = m_actions.find(id);
    return found != m_actions.end() ? found->second : nullptr;
}

void CMainFrame::OnCommand(CommandId id)
{
    if (const Command* command = FindCommand(id); command != nullptr && command->handler != nullptr) {
        const CommandTarget target{*this, m_app, ActiveDocument(), ActiveView(), ActiveOtherWindow()};
        if (CanRun(command->enabling, target))
            command->handler(target);
    }
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI()
{
    const bool hasDocument = ActiveChild() != nullptr;
    // Any window, an imported propeller's too, needs the Window menu; the
    // commands of a document stay disabled while none is active.
    ShowMenu(!OpenWindows().empty());
    for (const Command& command : Commands()) {
        QAction* action = m_actions.at(command.id);
        switch (command.enabling) {
        case Enabling::Always: break;
        case Enabling::WithDocument: action->setEnabled(hasDocument); break;
        case Enabling::WithReportView: action->setEnabled(ActiveView() != nullptr); break;
        case Enabling::WithWindow: action->setEnabled(!OpenWindows().empty()); break;
        case Enabling::WithPrintableWindow: action->setEnabled(hasDocument || ActiveOtherWindow() != nullptr); break;
        case Enabling::Never: action->setEnabled(false); break;
        }
        if (command.checked != nullptr && m_toolBar != nullptr)
            action->setChecked(command.checked(*this));
    }
    UpdateRecentFileItems();
    UpdateWindowList();
    OnUpdateFrameTitle();
    UpdateIdleMessage();
}

void CMainFrame::UpdateIdleMessage()
{
    if (m_messagePane != nullptr && !m_showingPrompt && !m_promptlessItemHovered)
        m_messagePane->setText(IdleMessage());
}

QString CMainFrame::IdleMessage() const
{
    // A case that cannot be flown as designed says so while it is active.
    const CTavrinDoc* document = ActiveDocument();
    if (document == nullptr)
        return ToQString(res::kIdleMessage);
    QString text;
    for (const std::string& warning : CaseWarnings(*document))
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromStdString(warning);
    return text.isEmpty() ? ToQString(res::kIdleMessage) : text;
}

void CMainFrame::UpdateRecentFileItems()
{
    const CRecentFileList& recent = m_app.RecentFiles();
    const std::array<CommandId, 4> ids = {CommandId::FileMruFile1, CommandId::FileMruFile2,
                                          CommandId::FileMruFile3, CommandId::FileMruFile4};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        QAction* action = m_actions.at(ids[i]);
        const bool used = i < recent.Entries().size();
        action->setVisible(used);
        action->setEnabled(used);
        action->setText(used ? QString::fromStdString(recent.MenuText(i)) : QString());
    }
    m_recentPlaceholder->setVisible(recent.Entries().empty());
}

void CMainFrame::UpdateWindowList()
{
    if (m_windowMenu == nullptr)
        return;
    for (QAction* action : m_windowListActions)
        delete action;
    m_windowListActions.clear();
    const std::vector<QMdiSubWindow*> windows = OpenWindows();
    m_windowListSeparator->setVisible(!windows.empty());
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    QMdiSubWindow* active = current != nullptr ? current : ActiveChild();
    const auto activate = [this](QMdiSubWindow* window) {
        const std::vector<QMdiSubWindow*> open = OpenWindows();
        if (std::find(open.begin(), open.end(), window) != open.end())
            m_mdiArea->setActiveSubWindow(window);
    };
    // The first nine in the order they were made; the active one always
    // among them, in the ninth place when it comes later.
    std::vector<QMdiSubWindow*> listed(windows.begin(),
                                       windows.begin() + std::min<std::ptrdiff_t>(kMaxListedWindows, std::ssize(windows)));
    if (std::find(windows.begin() + std::ssize(listed), windows.end(), active) != windows.end())
        listed.back() = active;
    int number = 0;
    for (QMdiSubWindow* window : listed) {
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(window->windowTitle()), m_windowMenu);
        action->setCheckable(true);
        action->setChecked(window == active);
        connect(action, &QAction::triggered, this, [activate, window] { activate(window); });
        m_windowMenu->addAction(action);
        m_windowListActions.push_back(action);
    }
    if (windows.size() <= kMaxListedWindows)
        return;
    // Past nine, every window is listed in a dialog of its own.
    auto* more = new QAction(QStringLiteral("&More Windows..."), m_windowMenu);
    connect(more, &QAction::triggered, this, [this, activate] {
        const std::vector<QMdiSubWindow*> open = OpenWindows();
        std::vector<std::string> titles;
        std::size_t front = 0;
        for (QMdiSubWindow* window : open) {
            if (window == m_mdiArea->currentSubWindow())
                front = titles.size();
            titles.push_back(window->windowTitle().toStdString());
        }
        if (const std::optional<std::size_t> chosen = Prompts().ChooseWindow(this, titles, front))
            activate(open.at(*chosen));
    });
    m_windowMenu->addAction(more);
    m_windowListActions.push_back(more);
}
