#include "ui/shell/MainFrame.h"

#include "document/TavrinDoc.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/ChildFrame.h"
#include "ui/shell/OtherWindow.h"
#include "ui/shell/TavrinApp.h"

#include <QMdiArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

// The main frame's child windows: which is active, their numbers and titles,
// their places, and opening and closing them for the document manager.

namespace {

// The smallest a child window is made by placing or fitting it.
constexpr QSize kLeastChildSize(320, 240);

// The top left of cascade position index, a step down and right from the
// one before, within room: where the next window's least size would no
// longer fit below, the column starts again at the top, a step further
// right than the last round began, so that no window lands on one behind it.
QPoint CascadeOrigin(int index, int step, QSize room, QSize least)
{
    const int rows = std::max(1, (room.height() - least.height()) / step + 1);
    const int columns = std::max(1, (room.width() - least.width()) / step + 1);
    const int row = index % rows;
    const int round = index / rows;
    return {step * ((row + round) % columns), step * row};
}

}  // namespace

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

void CMainFrame::PlaceChild(QMdiSubWindow* frame, int index)
{
    // As large as the area leaves room for from its place, up to the view's
    // own size (the report's full width).
    const int step = std::max(1, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame));
    const QSize area = m_mdiArea->viewport()->size();
    const QSize least = frame->minimumSizeHint().expandedTo(kLeastChildSize);
    const QPoint origin = CascadeOrigin(index, step, area, least);
    const QSize room = area - QSize(origin.x(), origin.y());
    frame->setGeometry(QRect(origin, frame->sizeHint().boundedTo(room).expandedTo(least)));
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

void CMainFrame::CascadeChildren()
{
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    QMdiSubWindow* active = current != nullptr ? current : ActiveChild();
    std::vector<QMdiSubWindow*> order;
    for (QMdiSubWindow* child : OpenWindows())
        if (child != active && !child->isMinimized())
            order.push_back(child);
    if (active != nullptr && !active->isMinimized())
        order.push_back(active);
    int index = 0;
    for (QMdiSubWindow* child : order) {
        if (child->isMaximized())
            child->showNormal();
        PlaceChild(child, index++);
        child->raise();
    }
    if (active != nullptr)
        m_mdiArea->setActiveSubWindow(active);
}

void CMainFrame::FitChildrenIntoArea()
{
    const QRect area(QPoint(0, 0), m_mdiArea->contentsRect().size());
    if (area.isEmpty())
        return;
    for (QMdiSubWindow* child : OpenWindows()) {
        if (child->isMinimized() || child->isMaximized() || area.contains(child->geometry()))
            continue;
        // Each side shrinks from where the window stands while its least
        // size fits there; past that the window moves back towards the top
        // left, so the cascade's steps stay as long as they can.
        const QSize least = child->minimumSizeHint().expandedTo(kLeastChildSize);
        const auto fit = [](int pos, int length, int room, int leastLength) {
            pos = std::max(pos, 0);
            if (room - pos >= leastLength)
                return std::pair{pos, std::min(length, room - pos)};
            const int fitted = std::max(leastLength, std::min(length, room));
            return std::pair{std::max(0, room - fitted), fitted};
        };
        const auto [x, width] = fit(child->x(), child->width(), area.width(), least.width());
        const auto [y, height] = fit(child->y(), child->height(), area.height(), least.height());
        child->setGeometry(QRect(x, y, width, height));
    }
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
    PlaceChild(frame, static_cast<int>(OpenWindows().size()) - 1);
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
    PlaceChild(window, static_cast<int>(OpenWindows().size()) - 1);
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
    // Minimised windows in a row along the bottom of the area.
    int x = 0;
    for (QMdiSubWindow* child : OpenWindows()) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        child->move(x, m_mdiArea->viewport()->height() - size.height());
        x += size.width();
    }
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
