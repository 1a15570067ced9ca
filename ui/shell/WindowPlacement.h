#pragma once

#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Where the main window's child windows stand: a new window at the next
// place of the cascade, Window > Cascade and Arrange Icons, the windows fitted
// back into an area made smaller; and which window comes to the front when
// the active one closes (the one that was in front of the others before it).
// The windows are the frame's open ones, in the order they were made.
class CWindowPlacement {
public:
    explicit CWindowPlacement(QMdiArea& area) : m_area(area) {}

    // At cascade place index (0 at the top left): as large as the area
    // leaves room for from there, up to the window's own size.
    void Place(QMdiSubWindow* window, int index) const;
    // Every normal window from the top left, one title bar lower and further
    // right than the one behind it, active in front.
    void Cascade(const std::vector<QMdiSubWindow*>& windows, QMdiSubWindow* active) const;
    // Minimised windows in a row along the bottom of the area.
    void ArrangeIcons(const std::vector<QMdiSubWindow*>& windows) const;
    // Moves and shrinks the normal windows back into the area where it has
    // become too small for them (down to their least size; the area scrolls
    // beyond that).
    void FitIntoArea(const std::vector<QMdiSubWindow*>& windows) const;

    // The window in front of all the others among windows, leaving out
    // closing; null when there is none.
    QMdiSubWindow* Frontmost(const std::vector<QMdiSubWindow*>& windows, const QWidget* closing) const;

private:
    QMdiArea& m_area;
};
