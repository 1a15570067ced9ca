#pragma once

#include <QMdiSubWindow>

class CChildView;
class CDocManager;
class CTavrinDoc;
class CTavrinView;

// A document's child window inside the main window, holding one view of it:
// the report or the blade window. Closing a document's last window asks to
// save it first.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(CChildView* view, CDocManager& docManager, QWidget* parent = nullptr);
    ~CChildFrame() override;

    // The report view; null in a window of another kind.
    CTavrinView* View() const;
    CChildView* ChildView() const { return m_view; }
    CTavrinDoc* Document() const;

    // The window's number among its document's windows (0 when it is the
    // only one), shown after a colon in its title.
    int WindowNumber() const { return m_windowNumber; }
    void SetWindowNumber(int number) { m_windowNumber = number; }
    // "Tavras1", or "Tavras1:2" when the document has more windows of this
    // kind, followed by the view's suffix ("Tavras1 - Blade").
    void OnUpdateFrameTitle();

    // Closes the window without asking about its document.
    void CloseWithoutAsking();
    bool IsClosing() const { return m_closing; }

signals:
    // The window has accepted to close; its view has left the document.
    void FrameClosed(CChildFrame* frame);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool CanCloseFrame();
    void LeaveDocument();

    CChildView* m_view;
    CDocManager& m_docManager;
    int m_windowNumber = 0;
    bool m_closing = false;
    bool m_askBeforeClosing = true;
};
