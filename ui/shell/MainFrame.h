#pragma once

#include "ui/shell/CommandIds.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/DocManager.h"
#include "ui/shell/Shell.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <memory>
#include <vector>

class CChildFrame;
class CChildView;
class CTavrinApp;
class CTavrinView;
class CWindowPlacement;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

// The main window: menu bar (menu 128 while no document is open, menu 129
// while one is), accelerators, toolbar, status bar with the message pane and
// the CAP / NUM / SCRL indicators, and the area holding the documents' child
// windows. Its title is "tavrin", followed by " - " and the active
// document's title while that document's window is not maximised.
class CMainFrame : public QMainWindow, public CFrameHost, public CShell {
    Q_OBJECT
public:
    explicit CMainFrame(CTavrinApp& app);
    ~CMainFrame() override;

    // Creates the bars and menus and sets the window's first geometry (the
    // one kept from the last run, or a size that suits the screen). False
    // when a part cannot be made.
    bool LoadFrame();

    QAction* Action(CommandId id) const;
    QMdiArea* MdiArea() const { return m_mdiArea; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QLabel* MessagePane() const { return m_messagePane; }
    // The CAP, NUM and SCRL panes, in this order.
    const std::array<QLabel*, 3>& IndicatorPanes() const { return m_indicators; }
    // The popups of the menu bar as shown now.
    std::vector<QMenu*> MenuBarPopups() const;
    bool ShowsDocumentMenu() const { return m_showingDocumentMenu; }

    // The active child window and the report view of its document (for a
    // blade window, the document's first report window; null if it has
    // none); null when no document is open.
    CChildFrame* ActiveChild() const;
    CTavrinView* ActiveView() const;
    CTavrinDoc* ActiveDocument() const;
    // The content of the active window when it is one of no document (an
    // imported propeller's); null otherwise.
    COtherWindow* ActiveOtherWindow() const;
    // Child windows in the order they were opened.
    const std::vector<CChildFrame*>& ChildFrames() const { return m_children; }
    // Every open child window in the order they were made: the documents'
    // and the others (an imported propeller's), without those closing.
    std::vector<QMdiSubWindow*> OpenWindows() const;
    // Ctrl+F4: closes the active child window, of whatever kind.
    void CloseActiveWindow();

    void OnCommand(CommandId id);
    // Enables, checks and fills the menus and buttons for the current state.
    void UpdateCommandUI();
    void OnUpdateFrameTitle();
    void UpdateKeyIndicators();
    // "Ready", or the warnings about the active document's case, shown in
    // the message pane while no prompt is.
    QString IdleMessage() const;
    void UpdateIdleMessage();

    // The window's geometry as the settings keep it, once it has been shown.
    QByteArray GeometryToSave() const;
    bool WasShown() const { return m_wasShown; }

    // Minimised windows in a row along the bottom of the area.
    void ArrangeIcons();
    // Window > Cascade: every normal window from the top left, one title bar
    // lower and further right than the one behind it, the active one in
    // front, each within the area.
    void CascadeChildren();

    // CFrameHost
    void CreateFrame(CTavrinDoc& document) override;
    void ActivateFrame(CTavrinDoc& document) override;
    void DestroyFrames(CTavrinDoc& document) override;
    void UpdateFrameTitles(CTavrinDoc& document) override;
    // CFrameHost and CShell
    QWidget* DialogParent() override { return this; }
    // CShell
    CUserPrompts& Prompts() override;
    CPrintService& Printing() override;
    void OpenWindow(CChildView* view) override;
    void OpenOtherWindow(COtherWindow* content) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    QMenu* BuildPopup(const MenuPopup& popup);
    void ShowMenu(bool documentMenu);
    void UpdateRecentFileItems();
    void UpdateWindowList();
    void UpdateFrameCounts(CTavrinDoc& document);
    // A window is about to close: once it has, the one in front of the
    // others before it is activated (not the oldest).
    void BringForwardAfterClosing(QMdiSubWindow* closing);
    // Numbers the windows of no document among those of their source and
    // titles them; closing is left out, being closed.
    void UpdateOtherWindowTitles(const QMdiSubWindow* closing = nullptr);
    void OnChildClosed(CChildFrame* frame);
    void SetInitialGeometry();
    std::vector<CChildFrame*> FramesOf(const CTavrinDoc& document) const;

    CTavrinApp& m_app;
    QMdiArea* m_mdiArea = nullptr;
    std::unique_ptr<CWindowPlacement> m_placement;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_messagePane = nullptr;
    std::array<QLabel*, 3> m_indicators{};
    std::map<CommandId, QAction*> m_actions;
    QAction* m_recentPlaceholder = nullptr;
    std::vector<QMenu*> m_noDocumentPopups;
    std::vector<QMenu*> m_documentPopups;
    std::vector<QMenu*> m_fileMenus;
    QMenu* m_windowMenu = nullptr;
    QAction* m_windowListSeparator = nullptr;
    std::vector<QAction*> m_windowListActions;
    std::vector<CChildFrame*> m_children;
    CChildFrame* m_lastActive = nullptr;
    bool m_showingDocumentMenu = false;
    bool m_promptlessItemHovered = false;
    bool m_showingPrompt = false;
    bool m_placeChildrenOnShow = false;
    bool m_wasShown = false;
    QByteArray m_closingGeometry;
};
