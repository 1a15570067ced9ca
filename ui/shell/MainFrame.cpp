#include "ui/shell/MainFrame.h"

#include "document/TavrinDoc.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/AppIcons.h"
#include "ui/shell/ChildFrame.h"
#include "ui/shell/KeyIndicators.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Resources.h"
#include "ui/shell/TavrinApp.h"
#include "ui/shell/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QScreen>
#include <QStatusBar>
#include <QResizeEvent>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>

// The frame itself: its parts, its geometry, its title and its events. The
// commands, menus and toolbar are in MainFrameCommands.cpp, the child
// windows in MainFrameWindows.cpp.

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
    m_placement = std::make_unique<CWindowPlacement>(*m_mdiArea);
    // Windows larger than the area stay reachable.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->installEventFilter(this);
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

CUserPrompts& CMainFrame::Prompts()
{
    return m_app.Prompts();
}

CPrintService& CMainFrame::Printing()
{
    return m_app.PrintService();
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
        m_showingPrompt = !tip.isEmpty();
        if (!tip.isEmpty())
            m_messagePane->setText(tip);
        else if (m_promptlessItemHovered)
            m_messagePane->clear();
        else
            m_messagePane->setText(IdleMessage());
        return true;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The main window made smaller: its windows come along (not when only
    // the area's scroll bars come and go).
    if (m_mdiArea != nullptr && watched == m_mdiArea && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() < resize->oldSize().width() || resize->size().height() < resize->oldSize().height())
            m_placement->FitIntoArea(OpenWindows());
    }
    if (event->type() == QEvent::Close)
        if (auto* window = qobject_cast<QMdiSubWindow*>(watched); window != nullptr && window->mdiArea() == m_mdiArea) {
            BringForwardAfterClosing(window);
            // A window of no document closing (it always may): the others
            // of its source are numbered without it.
            if (qobject_cast<CChildFrame*>(window) == nullptr)
                UpdateOtherWindowTitles(window);
        }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ApplicationActivate:
    case QEvent::WindowActivate: UpdateKeyIndicators(); break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}
