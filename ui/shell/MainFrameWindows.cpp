#include "ui/shell/MainFrame.h"

#include "document/TavrinDoc.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/ChildFrame.h"
#include "ui/shell/OtherWindow.h"
#include "ui/shell/TavrinApp.h"
#include "ui/shell/WindowPlacement.h"

#include <QMdiArea>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

// The main frame's child windows: which is active, their numbers and titles,
// their places, and opening and closing them for the document manager.

CChildFrame* CMainFrame::ActiveChild() const
{
    QMdiSubWindow* currentWindow = m_mdiArea != nullptr ? m_mdiArea->currentSubWindow() : nullptr;
    auto* current = qobject_cast<CChildFrame*>(currentWindow);
    // A window of no case document (an imported propeller's) is active:
    // no document is.
    if (currentWindow != nullptr && current == nullptr)
        return nullptr;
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
    const std::vector<CChildFrame*> frames = FramesOf(document);
    std::map<CChildView::Kind, int> count;
    for (CChildFrame* frame : frames)
        ++count[frame->ChildView()->ViewKind()];
    std::map<CChildView::Kind, int> number;
    for (CChildFrame* frame : frames) {
        const CChildView::Kind kind = frame->ChildView()->ViewKind();
        frame->SetWindowNumber(count[kind] > 1 ? ++number[kind] : 0);
        frame->OnUpdateFrameTitle();
    }
}

std::vector<QMdiSubWindow*> CMainFrame::OpenWindows() const
{
    std::vector<QMdiSubWindow*> windows;
    if (m_mdiArea == nullptr)
        return windows;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* child = qobject_cast<CChildFrame*>(window))
            if (child->IsClosing() || std::find(m_children.begin(), m_children.end(), child) == m_children.end())
                continue;
        windows.push_back(window);
    }
    return windows;
}

void CMainFrame::CloseActiveWindow()
{
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    QMdiSubWindow* window = current != nullptr ? current : ActiveChild();
    if (window != nullptr)
        window->close();
}

void CMainFrame::BringForwardAfterClosing(QMdiSubWindow* closing)
{
    if (closing != m_mdiArea->currentSubWindow())
        return;  // an inactive window closing leaves the active one as it is
    // Taken now, before the area activates a window of its own choosing and
    // raises it; done once the window has gone (a document's may stay open
    // when its save is cancelled).
    QPointer<QMdiSubWindow> gone(closing);
    QPointer<QMdiSubWindow> front(m_placement->Frontmost(OpenWindows(), closing));
    QTimer::singleShot(0, this, [this, gone, front] {
        const std::vector<QMdiSubWindow*> open = OpenWindows();
        const auto isOpen = [&open](QMdiSubWindow* window) {
            return window != nullptr && std::find(open.begin(), open.end(), window) != open.end();
        };
        if (!isOpen(gone) && isOpen(front))
            m_mdiArea->setActiveSubWindow(front);
    });
}

void CMainFrame::CascadeChildren()
{
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    m_placement->Cascade(OpenWindows(), current != nullptr ? current : ActiveChild());
}

void CMainFrame::CreateFrame(CTavrinDoc& document)
{
    OpenWindow(new CTavrinView(document, m_app.PrintService(), m_app.Prompts()));
}

void CMainFrame::OpenWindow(CChildView* view)
{
    CTavrinDoc& document = *view->GetDocument();
    auto* frame = new CChildFrame(view, m_app.DocManager());
    m_mdiArea->addSubWindow(frame);
    connect(frame, &CChildFrame::FrameClosed, this, &CMainFrame::OnChildClosed);
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::OnUpdateFrameTitle);
    connect(frame, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateWindowList);
    m_children.push_back(frame);
    m_placement->Place(frame, static_cast<int>(OpenWindows().size()) - 1);
    if (!isVisible())
        m_placeChildrenOnShow = true;
    if (CTavrinView* report = frame->View()) {
        report->OnInitialUpdate();
        connect(report, &CTavrinView::DocumentChanged, this, &CMainFrame::UpdateIdleMessage);
        // The band's buttons act on their own window's document.
        connect(report, &CTavrinView::CommandRequested, this, [this, frame](CommandId id) {
            m_mdiArea->setActiveSubWindow(frame);
            OnCommand(id);
        });
    }
    UpdateFrameCounts(document);
    frame->show();
    m_mdiArea->setActiveSubWindow(frame);
    m_lastActive = frame;
    view->Widget()->setFocus();
    UpdateCommandUI();
}

void CMainFrame::OpenOtherWindow(COtherWindow* content)
{
    QMdiSubWindow* window = m_mdiArea->addSubWindow(content->Widget());
    window->setAttribute(Qt::WA_DeleteOnClose);
    UpdateOtherWindowTitles();
    // The next place of the cascade, after the windows of either kind.
    m_placement->Place(window, static_cast<int>(OpenWindows().size()) - 1);
    window->show();
    m_mdiArea->setActiveSubWindow(window);
    UpdateCommandUI();
}

COtherWindow* CMainFrame::ActiveOtherWindow() const
{
    QMdiSubWindow* current = m_mdiArea != nullptr ? m_mdiArea->currentSubWindow() : nullptr;
    if (current == nullptr || qobject_cast<CChildFrame*>(current) != nullptr)
        return nullptr;
    return dynamic_cast<COtherWindow*>(current->widget());
}

void CMainFrame::UpdateOtherWindowTitles(const QMdiSubWindow* closing)
{
    // In the order they were opened, as a document's windows are numbered.
    std::vector<std::pair<QMdiSubWindow*, COtherWindow*>> others;
    std::map<std::string, int> count;
    for (QMdiSubWindow* window : OpenWindows()) {
        auto* content = dynamic_cast<COtherWindow*>(window->widget());
        if (window == closing || content == nullptr)
            continue;
        others.emplace_back(window, content);
        ++count[content->Source()];
    }
    std::map<std::string, int> number;
    for (const auto& [window, content] : others) {
        const std::string source = content->Source();
        QString title = QString::fromStdString(content->TitleName());
        if (count[source] > 1)
            title += QStringLiteral(":%1").arg(++number[source]);
        title += QString::fromStdString(content->TitleSuffix());
        content->Widget()->setWindowTitle(title);  // what its preview is named after
        window->setWindowTitle(title);
    }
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
    m_placement->ArrangeIcons(OpenWindows());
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
                m_placement->Place(child, index++);
    });
}
