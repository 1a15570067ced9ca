#include "ui/shell/ChildFrame.h"

#include "document/TavrinDoc.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/AppIcons.h"
#include "ui/shell/DocManager.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>

CChildFrame::CChildFrame(CChildView* view, CDocManager& docManager, QWidget* parent)
    : QMdiSubWindow(parent), m_view(view), m_docManager(docManager)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view->Widget());
    setWindowIcon(DocumentIcon());
    // The window menu's own Ctrl+F4 would make the main window's ambiguous,
    // and then neither closes: the command table has the key.
    const QKeySequence closeKey(QStringLiteral("Ctrl+F4"));
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions())
            if (QList<QKeySequence> keys = action->shortcuts(); keys.removeAll(closeKey) > 0)
                action->setShortcuts(keys);
}

CChildFrame::~CChildFrame()
{
    LeaveDocument();
}

CTavrinView* CChildFrame::View() const
{
    return m_view != nullptr && m_view->ViewKind() == CChildView::Kind::Report ? static_cast<CTavrinView*>(m_view)
                                                                                : nullptr;
}

CTavrinDoc* CChildFrame::Document() const
{
    return m_view != nullptr ? m_view->GetDocument() : nullptr;
}

void CChildFrame::OnUpdateFrameTitle()
{
    const CTavrinDoc* document = Document();
    if (document == nullptr)
        return;
    QString title = QString::fromStdString(document->GetTitle());
    if (m_windowNumber > 0)
        title += QStringLiteral(":%1").arg(m_windowNumber);
    title += QString::fromStdString(m_view->TitleSuffix());
    setWindowTitle(title);
}

void CChildFrame::CloseWithoutAsking()
{
    m_askBeforeClosing = false;
    close();
}

bool CChildFrame::CanCloseFrame()
{
    CTavrinDoc* document = Document();
    if (document == nullptr || !m_askBeforeClosing)
        return true;
    if (document->GetViews().size() > 1)
        return true;  // the document stays open in its other windows
    return m_docManager.SaveModified(*document);
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (!m_closing && !CanCloseFrame()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);  // tells the area at once that the window goes
    if (!event->isAccepted() || m_closing)
        return;
    m_closing = true;
    LeaveDocument();
    emit FrameClosed(this);
}

void CChildFrame::LeaveDocument()
{
    CTavrinDoc* document = Document();
    if (document == nullptr)
        return;
    m_view->DetachFromDocument();
    m_docManager.OnViewDetached(*document);
}
