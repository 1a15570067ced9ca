#include "ui/shell/WindowPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <utility>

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

void CWindowPlacement::Place(QMdiSubWindow* window, int index) const
{
    const int step = std::max(1, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    const QSize area = m_area.viewport()->size();
    const QSize least = window->minimumSizeHint().expandedTo(kLeastChildSize);
    const QPoint origin = CascadeOrigin(index, step, area, least);
    const QSize room = area - QSize(origin.x(), origin.y());
    window->setGeometry(QRect(origin, window->sizeHint().boundedTo(room).expandedTo(least)));
}

void CWindowPlacement::Cascade(const std::vector<QMdiSubWindow*>& windows, QMdiSubWindow* active) const
{
    std::vector<QMdiSubWindow*> order;
    for (QMdiSubWindow* window : windows)
        if (window != active && !window->isMinimized())
            order.push_back(window);
    if (active != nullptr && !active->isMinimized())
        order.push_back(active);
    int index = 0;
    for (QMdiSubWindow* window : order) {
        if (window->isMaximized())
            window->showNormal();
        Place(window, index++);
        window->raise();
    }
    if (active != nullptr)
        m_area.setActiveSubWindow(active);
}

void CWindowPlacement::ArrangeIcons(const std::vector<QMdiSubWindow*>& windows) const
{
    int x = 0;
    for (QMdiSubWindow* window : windows) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        window->move(x, m_area.viewport()->height() - size.height());
        x += size.width();
    }
}

void CWindowPlacement::FitIntoArea(const std::vector<QMdiSubWindow*>& windows) const
{
    const QRect area(QPoint(0, 0), m_area.contentsRect().size());
    if (area.isEmpty())
        return;
    for (QMdiSubWindow* window : windows) {
        if (window->isMinimized() || window->isMaximized() || area.contains(window->geometry()))
            continue;
        // Each side shrinks from where the window stands while its least
        // size fits there; past that the window moves back towards the top
        // left, so the cascade's steps stay as long as they can.
        const QSize least = window->minimumSizeHint().expandedTo(kLeastChildSize);
        const auto fit = [](int pos, int length, int room, int leastLength) {
            pos = std::max(pos, 0);
            if (room - pos >= leastLength)
                return std::pair{pos, std::min(length, room - pos)};
            const int fitted = std::max(leastLength, std::min(length, room));
            return std::pair{std::max(0, room - fitted), fitted};
        };
        const auto [x, width] = fit(window->x(), window->width(), area.width(), least.width());
        const auto [y, height] = fit(window->y(), window->height(), area.height(), least.height());
        window->setGeometry(QRect(x, y, width, height));
    }
}

QMdiSubWindow* CWindowPlacement::Frontmost(const std::vector<QMdiSubWindow*>& windows, const QWidget* closing) const
{
    // The area lists its windows from the back to the front.
    const QList<QMdiSubWindow*> stacked = m_area.subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it)
        if (*it != closing && std::find(windows.begin(), windows.end(), *it) != windows.end())
            return *it;
    return nullptr;
}
