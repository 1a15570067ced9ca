#include "ui/TavrinView.h"

#include "document/TavrinDoc.h"
#include "ui/PainterDC.h"
#include "ui/PrintService.h"
#include "ui/ReportDrawing.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>

CTavrinView::CTavrinView(CTavrinDoc& document, CPrintService& printing, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(&document), m_printing(printing)
{
    m_document->AddView(this);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

CTavrinView::~CTavrinView()
{
    DetachFromDocument();
}

void CTavrinView::DetachFromDocument()
{
    if (m_document != nullptr)
        m_document->RemoveView(this);
    m_document = nullptr;
}

void CTavrinView::OnInitialUpdate()
{
    m_scrollSizesSet = true;
    horizontalScrollBar()->setSingleStep(kLineStep.width());
    verticalScrollBar()->setSingleStep(kLineStep.height());
    horizontalScrollBar()->setPageStep(kPageStep.width());
    verticalScrollBar()->setPageStep(kPageStep.height());
    UpdateScrollRanges();
}

void CTavrinView::UpdateScrollRanges()
{
    if (!m_scrollSizesSet)
        return;
    const QSize visible = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, kTotalSize.width() - visible.width()));
    verticalScrollBar()->setRange(0, std::max(0, kTotalSize.height() - visible.height()));
}

QSize CTavrinView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {kTotalSize.width() + frame + scrollBar, kTotalSize.height() + frame + scrollBar};
}

void CTavrinView::OnDraw(CDC& dc)
{
    if (m_document != nullptr)
        DrawReport(dc, *m_document);
}

void CTavrinView::OnPrint(QPainter& painter)
{
    CPainterDC dc(painter, true);
    OnDraw(dc);
}

void CTavrinView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    CPainterDC dc(painter, false);
    OnDraw(dc);
}

void CTavrinView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges();
}

void CTavrinView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void CTavrinView::OnUpdate(CDocumentView*)
{
    viewport()->update();
}

std::string CTavrinView::DocumentName() const
{
    return m_document != nullptr ? m_document->GetTitle() : std::string();
}

bool CTavrinView::OnFilePrint()
{
    return m_printing.Print(window(), [this](QPainter& painter) { OnPrint(painter); }, DocumentName());
}

bool CTavrinView::OnFilePrintDirect(const std::string& printerName)
{
    return m_printing.PrintDirect(window(), [this](QPainter& painter) { OnPrint(painter); }, DocumentName(),
                                  printerName);
}

void CTavrinView::OnFilePrintPreview()
{
    m_printing.OpenPreview(window(), [this](QPainter& painter) { OnPrint(painter); });
}

// The input dialogs come with their own change; until then the commands are
// wired to these entry points and do nothing.
void CTavrinView::EditCaseAndAtmosphere() {}
void CTavrinView::EditAircraftData() {}
void CTavrinView::EditPropellerData() {}
