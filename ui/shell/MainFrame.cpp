#include "ui/shell/MainFrame.h"

#include "document/TavrinDoc.h"
#include "ui/blade/BladeView.h"
#include "ui/exports/ExportCommands.h"
#include "ui/performance/PerformanceView.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/AppIcons.h"
#include "ui/shell/ChildFrame.h"
#include "ui/shell/KeyIndicators.h"
#include "ui/shell/QtText.h"
#include "ui/shell/RecentFileList.h"
#include "ui/shell/TavrinApp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace {

// Commands that need an active document.
bool NeedsDocument(CommandId id)
{
    switch (id) {
    case CommandId::FileClose:
    case CommandId::FileSave:
    case CommandId::FileSaveAs:
    case CommandId::FilePrint:
    case CommandId::FilePrintDirect:
    case CommandId::FilePrintPreview:
    case CommandId::WindowNew:
    case CommandId::WindowCascade:
    case CommandId::WindowTileHorz:
    case CommandId::WindowArrange:
    case CommandId::EditCaseAndAtmosphere:
    case CommandId::EditAircraftData:
    case CommandId::EditPropellerData:
    case CommandId::ViewBladePlots:
    case CommandId::ViewPerformance:
    case CommandId::FileExportStationsCsv:
    case CommandId::FileExportReportPdf:
    case CommandId::FileExportTemplatePdf:
    case CommandId::FileExportTemplateSvg: return true;
    default: return false;
    }
}

// The input commands, which go to a report view of the active document.
bool NeedsReportView(CommandId id)
{
    return id == CommandId::EditCaseAndAtmosphere || id == CommandId::EditAircraftData ||
           id == CommandId::EditPropellerData;
}

// Commands nothing handles: Edit (the report has no selection) and the panes.
bool NeverEnabled(CommandId id)
{
    switch (id) {
    case CommandId::EditUndo:
    case CommandId::EditCut:
    case CommandId::EditCopy:
    case CommandId::EditPaste:
    case CommandId::NextPane:
    case CommandId::PrevPane: return true;
    default: return false;
    }
}

constexpr CommandId kAllCommands[] = {
    CommandId::FileNew,         CommandId::FileOpen,       CommandId::FileClose,        CommandId::FileSave,
    CommandId::FileSaveAs,      CommandId::FilePrintSetup, CommandId::FilePrint,        CommandId::FilePrintPreview,
    CommandId::FileMruFile1,    CommandId::FileMruFile2,   CommandId::FileMruFile3,     CommandId::FileMruFile4,
    CommandId::EditUndo,        CommandId::EditCut,        CommandId::EditCopy,         CommandId::EditPaste,
    CommandId::WindowNew,       CommandId::WindowArrange,  CommandId::WindowCascade,    CommandId::WindowTileHorz,
    CommandId::AppAbout,        CommandId::AppExit,        CommandId::NextPane,         CommandId::PrevPane,
    CommandId::ViewToolbar,     CommandId::ViewStatusBar,  CommandId::EditCaseAndAtmosphere,
    CommandId::EditAircraftData, CommandId::EditPropellerData,
    CommandId::ViewBladePlots,  CommandId::FileExportStationsCsv, CommandId::FileExportReportPdf,
    CommandId::FileExportTemplatePdf, CommandId::FileExportTemplateSvg,
    CommandId::ViewPerformance,
};

constexpr int kMaxListedWindows = 9;
constexpr int kCascadePositions = 8;

}  // namespace

CMainFrame::CMainFrame(CTavrinApp& app) : m_app(app)
{
    setWindowTitle(ToQString(res::kMainFrameTitle));
    setWindowIcon(ApplicationIcon());
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    m_app.DocManager().SetFrameHost(nullptr);
    if (m_mdiArea != nullptr)
        m_mdiArea->disconnect(this);
    // Children go first, while the document manager can still take their documents.
    const std::vector<CChildFrame*> children = m_children;
    m_children.clear();
    for (CChildFrame* child : children)
        delete child;
}

bool CMainFrame::LoadFrame()
{
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setActivationOrder(QMdiArea::CreationOrder);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (auto* child = qobject_cast<CChildFrame*>(window); child != nullptr && !child->IsClosing())
            m_lastActive = child;
        UpdateCommandUI();
    });

    CreateActions();
    CreateToolBar();
    CreateStatusBar();
    CreateMenus();
    if (m_toolBar == nullptr || statusBar() == nullptr)
        return false;
    qApp->installEventFilter(this);  // key presses change the lock indicators
    m_app.DocManager().SetFrameHost(this);
    SetInitialGeometry();
    UpdateCommandUI();
    return true;
}

void CMainFrame::CreateActions()
{
    std::map<CommandId, std::vector<std::string_view>> keys;
    for (const res::Accelerator& accelerator : res::Accelerators())
        keys[accelerator.id] = accelerator.keys;

    for (CommandId id : kAllCommands) {
        auto* action = new QAction(this);
        const res::CommandText text = res::TextOfCommand(id);
        action->setStatusTip(ToQString(text.prompt));
        action->setToolTip(ToQString(text.tooltip));
        action->setData(static_cast<int>(id));
        QList<QKeySequence> shortcuts;
        for (std::string_view key : keys[id])
            shortcuts << QKeySequence(ToQString(key), QKeySequence::PortableText);
        action->setShortcuts(shortcuts);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);  // the keys work with or without menus and bars
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions[id] = action;
    }
    for (CommandId id : {CommandId::ViewToolbar, CommandId::ViewStatusBar}) {
        m_actions[id]->setCheckable(true);
        m_actions[id]->setChecked(true);
    }
    m_recentPlaceholder = new QAction(ToQString(res::kRecentFilePlaceholder), this);
    m_recentPlaceholder->setEnabled(false);
}

QMenu* CMainFrame::BuildPopup(const res::MenuPopup& popup)
{
    auto* menu = new QMenu(ToQString(popup.title), this);
    bool isFileMenu = false;
    for (const res::MenuItem& item : popup.items) {
        switch (item.kind) {
        case res::MenuItem::Separator: menu->addSeparator(); break;
        case res::MenuItem::RecentFiles:
            isFileMenu = true;
            menu->addAction(m_recentPlaceholder);
            for (CommandId id : {CommandId::FileMruFile1, CommandId::FileMruFile2, CommandId::FileMruFile3,
                                 CommandId::FileMruFile4})
                menu->addAction(m_actions.at(id));
            break;
        case res::MenuItem::Command: {
            QAction* action = m_actions.at(item.id);
            action->setText(ToQString(item.text));
            menu->addAction(action);
            break;
        }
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
        m_messagePane->setText(ToQString(res::kIdleMessage));
    });
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    return menu;
}

void CMainFrame::CreateMenus()
{
    for (const res::MenuPopup& popup : res::NoDocumentMenu())
        m_noDocumentPopups.push_back(BuildPopup(popup));
    for (const res::MenuPopup& popup : res::DocumentMenu())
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
    for (CommandId id : res::ToolbarButtons()) {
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

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    m_messagePane = new QLabel(ToQString(res::kIdleMessage), bar);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    bar->addWidget(m_messagePane, 1);
    const std::array<std::string_view, 3> names = {res::kIndicatorCaps, res::kIndicatorNum, res::kIndicatorScroll};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* pane = new QLabel(bar);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(ToQString(names[i])) + 8);
        bar->addPermanentWidget(pane);
        m_indicators[i] = pane;
    }
    UpdateKeyIndicators();
}

void CMainFrame::UpdateKeyIndicators()
{
    const LockKeyState state = ReadLockKeyState();
    const std::array<std::optional<bool>, 3> on = {state.capsLock, state.numLock, state.scrollLock};
    const std::array<std::string_view, 3> names = {res::kIndicatorCaps, res::kIndicatorNum, res::kIndicatorScroll};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (m_indicators[i] != nullptr)
            m_indicators[i]->setText(on[i].value_or(false) ? ToQString(names[i]) : QString());
}

void CMainFrame::SetInitialGeometry()
{
    const QByteArray saved = m_app.SavedMainFrameGeometry();
    if (saved.isEmpty() || !restoreGeometry(saved)) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        // Room for a child window showing the report's full width, where the
        // screen has it; nine tenths of the screen's height.
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int wantedWidth = CTavrinView::kTotalSize.width() + scrollBar + 64;
        const QSize size(std::min(wantedWidth, available.width() * 19 / 20), available.height() * 9 / 10);
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available));
    }
    // Lay the window out now, so that child windows made before it is first
    // shown know the room they have.
    if (layout() != nullptr)
        layout()->activate();
}

QByteArray CMainFrame::GeometryToSave() const
{
    return m_closingGeometry.isEmpty() ? saveGeometry() : m_closingGeometry;
}

QAction* CMainFrame::Action(CommandId id) const
{
    const auto found = m_actions.find(id);
    return found != m_actions.end() ? found->second : nullptr;
}

CChildFrame* CMainFrame::ActiveChild() const
{
    auto* current = qobject_cast<CChildFrame*>(m_mdiArea != nullptr ? m_mdiArea->currentSubWindow() : nullptr);
    // Membership first: a pointer that is not listed may be a window being deleted.
    const auto isOpen = [this](CChildFrame* child) {
        return child != nullptr && std::find(m_children.begin(), m_children.end(), child) != m_children.end() &&
               !child->IsClosing();
    };
    if (isOpen(current))
        return current;
    if (isOpen(m_lastActive))
        return m_lastActive;
    return m_children.empty() ? nullptr : m_children.back();
}

CTavrinView* CMainFrame::ActiveView() const
{
    CChildFrame* child = ActiveChild();
    if (child == nullptr || child->View() != nullptr)
        return child != nullptr ? child->View() : nullptr;
    // A blade window: the report view of the same document, if it has one.
    for (CChildFrame* frame : m_children)
        if (frame->View() != nullptr && frame->Document() == child->Document() && !frame->IsClosing())
            return frame->View();
    return nullptr;
}

CTavrinDoc* CMainFrame::ActiveDocument() const
{
    CChildFrame* child = ActiveChild();
    return child != nullptr ? child->Document() : nullptr;
}

void CMainFrame::OnCommand(CommandId id)
{
    CTavrinDoc* document = ActiveDocument();
    CTavrinView* view = ActiveView();
    CDocManager& documents = m_app.DocManager();
    switch (id) {
    case CommandId::FileNew: m_app.OnFileNew(); break;
    case CommandId::FileOpen: m_app.OnFileOpen(); break;
    case CommandId::FilePrintSetup: m_app.OnFilePrintSetup(); break;
    case CommandId::FileMruFile1: m_app.OnOpenRecentFile(0); break;
    case CommandId::FileMruFile2: m_app.OnOpenRecentFile(1); break;
    case CommandId::FileMruFile3: m_app.OnOpenRecentFile(2); break;
    case CommandId::FileMruFile4: m_app.OnOpenRecentFile(3); break;
    case CommandId::AppAbout: m_app.ShowAboutBox(); break;
    case CommandId::AppExit: close(); break;
    case CommandId::FileClose:
        if (document != nullptr)
            documents.OnFileClose(*document);
        break;
    case CommandId::FileSave:
        if (document != nullptr)
            documents.DoFileSave(*document);
        break;
    case CommandId::FileSaveAs:
        if (document != nullptr)
            documents.DoSaveAs(*document);
        break;
    case CommandId::FilePrint:
        if (CChildFrame* child = ActiveChild())
            child->ChildView()->OnFilePrint();  // the report, or the blade template
        break;
    case CommandId::FilePrintDirect:
        if (view != nullptr)
            view->OnFilePrintDirect();
        break;
    case CommandId::FilePrintPreview:
        if (CChildFrame* child = ActiveChild())
            child->ChildView()->OnFilePrintPreview();
        break;
    case CommandId::ViewBladePlots:
        if (document != nullptr)
            CreateBladeFrame(*document);
        break;
    case CommandId::ViewPerformance:
        if (document != nullptr)
            CreatePerformanceFrame(*document);
        break;
    case CommandId::FileExportStationsCsv:
        if (document != nullptr)
            ExportStationsCsv(this, m_app.Prompts(), *document);
        break;
    case CommandId::FileExportReportPdf:
        if (document != nullptr)
            ExportReportPdf(this, m_app.Prompts(), m_app.PrintService(), *document);
        break;
    case CommandId::FileExportTemplatePdf:
        if (document != nullptr)
            ExportTemplatePdf(this, m_app.Prompts(), m_app.PrintService(), *document);
        break;
    case CommandId::FileExportTemplateSvg:
        if (document != nullptr)
            ExportTemplateSvg(this, m_app.Prompts(), m_app.PrintService(), *document);
        break;
    case CommandId::ViewToolbar: m_toolBar->setVisible(!m_toolBar->isVisibleTo(this)); break;
    case CommandId::ViewStatusBar: statusBar()->setVisible(!statusBar()->isVisibleTo(this)); break;
    case CommandId::WindowNew:  // another window of the active one's kind
        if (document == nullptr)
            break;
        switch (ActiveChild()->ChildView()->ViewKind()) {
        case CChildView::Kind::Report: CreateFrame(*document); break;
        case CChildView::Kind::Blade: CreateBladeFrame(*document); break;
        case CChildView::Kind::Performance: CreatePerformanceFrame(*document); break;
        }
        break;
    case CommandId::WindowCascade: m_mdiArea->cascadeSubWindows(); break;
    case CommandId::WindowTileHorz: m_mdiArea->tileSubWindows(); break;
    case CommandId::WindowArrange: ArrangeIcons(); break;
    case CommandId::EditCaseAndAtmosphere:
        if (view != nullptr)
            view->EditCaseAndAtmosphere();
        break;
    case CommandId::EditAircraftData:
        if (view != nullptr)
            view->EditAircraftData();
        break;
    case CommandId::EditPropellerData:
        if (view != nullptr)
            view->EditPropellerData();
        break;
    case CommandId::None:
    case CommandId::EditUndo:
    case CommandId::EditCut:
    case CommandId::EditCopy:
    case CommandId::EditPaste:
    case CommandId::NextPane:
    case CommandId::PrevPane: break;  // nothing handles them
    }
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI()
{
    const bool hasDocument = ActiveChild() != nullptr;
    ShowMenu(!m_children.empty());
    for (const auto& [id, action] : m_actions) {
        if (NeverEnabled(id))
            action->setEnabled(false);
        else if (NeedsReportView(id))
            action->setEnabled(ActiveView() != nullptr);
        else if (NeedsDocument(id))
            action->setEnabled(hasDocument);
    }
    if (m_toolBar != nullptr)
        m_actions.at(CommandId::ViewToolbar)->setChecked(m_toolBar->isVisibleTo(this));
    if (statusBar() != nullptr)
        m_actions.at(CommandId::ViewStatusBar)->setChecked(statusBar()->isVisibleTo(this));
    UpdateRecentFileItems();
    UpdateWindowList();
    OnUpdateFrameTitle();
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
    m_windowListSeparator->setVisible(!m_children.empty());
    const CChildFrame* active = ActiveChild();
    int number = 0;
    for (CChildFrame* child : m_children) {
        if (++number > kMaxListedWindows)
            break;
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(number).arg(child->windowTitle()), m_windowMenu);
        action->setCheckable(true);
        action->setChecked(child == active);
        connect(action, &QAction::triggered, this, [this, child] {
            if (std::find(m_children.begin(), m_children.end(), child) != m_children.end())
                m_mdiArea->setActiveSubWindow(child);
        });
        m_windowMenu->addAction(action);
        m_windowListActions.push_back(action);
    }
}

void CMainFrame::OnUpdateFrameTitle()
{
    const CChildFrame* active = ActiveChild();
    const QString base = ToQString(res::kMainFrameTitle);
    if (active == nullptr || active->Document() == nullptr) {
        setWindowTitle(base);
        return;
    }
    if (active->isMaximized())
        setWindowTitle(QStringLiteral("%1 - [%2]").arg(base, active->windowTitle()));
    else
        setWindowTitle(QStringLiteral("%1 - %2").arg(base, QString::fromStdString(active->Document()->GetTitle())));
}

std::vector<CChildFrame*> CMainFrame::FramesOf(const CTavrinDoc& document) const
{
    // In the order of the document's views, as the window numbers count.
    std::vector<CChildFrame*> frames;
    for (CDocumentView* view : document.GetViews())
        for (CChildFrame* child : m_children)
            if (child->ChildView() == view && !child->IsClosing())
                frames.push_back(child);
    return frames;
}

void CMainFrame::UpdateFrameCounts(CTavrinDoc& document)
{
    // Windows of each kind are numbered among themselves.
    for (CChildView::Kind kind :
         {CChildView::Kind::Report, CChildView::Kind::Blade, CChildView::Kind::Performance}) {
        std::vector<CChildFrame*> frames;
        for (CChildFrame* frame : FramesOf(document))
            if (frame->ChildView()->ViewKind() == kind)
                frames.push_back(frame);
        int number = 0;
        for (CChildFrame* frame : frames) {
            frame->SetWindowNumber(frames.size() > 1 ? ++number : 0);
            frame->OnUpdateFrameTitle();
        }
    }
}

void CMainFrame::PlaceChild(CChildFrame* frame, int index)
{
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    const QPoint origin(step * (index % kCascadePositions), step * (index % kCascadePositions));
    const QSize room = m_mdiArea->viewport()->size() - QSize(origin.x(), origin.y());
    const QSize wanted = frame->sizeHint();
    const QSize least = frame->minimumSizeHint().expandedTo(QSize(320, 240));
    frame->setGeometry(QRect(origin, wanted.boundedTo(room).expandedTo(least)));
}

void CMainFrame::CreateFrame(CTavrinDoc& document)
{
    AddFrame(new CTavrinView(document, m_app.PrintService(), m_app.Prompts()), document);
}

void CMainFrame::CreateBladeFrame(CTavrinDoc& document)
{
    AddFrame(new CBladeView(document, m_app.PrintService()), document);
}

void CMainFrame::CreatePerformanceFrame(CTavrinDoc& document)
{
    AddFrame(new CPerformanceView(document, m_app.PrintService(), m_app.Prompts()), document);
}

void CMainFrame::AddFrame(CChildView* view, CTavrinDoc& document)
{
    auto* frame = new CChildFrame(view, m_app.DocManager());
    m_mdiArea->addSubWindow(frame);
    connect(frame, &CChildFrame::FrameClosed, this, &CMainFrame::OnChildClosed);
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::OnUpdateFrameTitle);
    connect(frame, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateWindowList);
    m_children.push_back(frame);
    PlaceChild(frame, static_cast<int>(m_children.size()) - 1);
    if (!isVisible())
        m_placeChildrenOnShow = true;
    if (CTavrinView* report = frame->View())
        report->OnInitialUpdate();
    UpdateFrameCounts(document);
    frame->show();
    m_mdiArea->setActiveSubWindow(frame);
    m_lastActive = frame;
    view->Widget()->setFocus();
    UpdateCommandUI();
}

void CMainFrame::ActivateFrame(CTavrinDoc& document)
{
    const std::vector<CChildFrame*> frames = FramesOf(document);
    if (frames.empty())
        return;
    if (frames.front()->isMinimized())
        frames.front()->showNormal();
    m_mdiArea->setActiveSubWindow(frames.front());
    m_lastActive = frames.front();
    UpdateCommandUI();
}

void CMainFrame::DestroyFrames(CTavrinDoc& document)
{
    for (CChildFrame* frame : FramesOf(document))
        frame->CloseWithoutAsking();
}

void CMainFrame::UpdateFrameTitles(CTavrinDoc& document)
{
    UpdateFrameCounts(document);
    UpdateCommandUI();
}

void CMainFrame::OnChildClosed(CChildFrame* frame)
{
    m_children.erase(std::remove(m_children.begin(), m_children.end(), frame), m_children.end());
    if (m_lastActive == frame)
        m_lastActive = nullptr;
    for (CTavrinDoc* document : m_app.DocManager().Documents())
        UpdateFrameCounts(*document);
    UpdateCommandUI();
}

void CMainFrame::ArrangeIcons()
{
    // Minimised windows in a row along the bottom of the area.
    int x = 0;
    for (CChildFrame* child : m_children) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        child->move(x, m_mdiArea->viewport()->height() - size.height());
        x += size.width();
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!m_app.OnMainFrameClosing()) {
        event->ignore();
        return;
    }
    m_closingGeometry = saveGeometry();
    event->accept();
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip && m_messagePane != nullptr) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (!tip.isEmpty())
            m_messagePane->setText(tip);
        else if (m_promptlessItemHovered)
            m_messagePane->clear();
        else
            m_messagePane->setText(ToQString(res::kIdleMessage));
        return true;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ApplicationActivate:
    case QEvent::WindowActivate: UpdateKeyIndicators(); break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_wasShown = true;
    if (!m_placeChildrenOnShow)
        return;
    m_placeChildrenOnShow = false;
    // Windows made before the first show are placed again once the window
    // has its final size on the screen.
    QTimer::singleShot(0, this, [this] {
        int index = 0;
        for (CChildFrame* child : m_children)
            if (!child->isMaximized() && !child->isMinimized())
                PlaceChild(child, index++);
    });
}
