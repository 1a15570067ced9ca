#include "ui/report/ReportPages.h"

#include "ui/printing/PainterDC.h"
#include "ui/report/ReportDrawing.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

int PaintReportPages(QPainter& painter, const CTavrinDoc& document)
{
    CPainterDC dc(painter, true);
    const int pageHeight = painter.device()->height();
    const int pages = ReportPageCount(dc, document, pageHeight);
    auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device());
    int first = 1;
    int last = paged != nullptr ? pages : 1;
    if (auto* printer = dynamic_cast<QPrinter*>(painter.device());
        printer != nullptr && printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        first = std::min(printer->fromPage(), pages);
        last = std::clamp(printer->toPage() > 0 ? printer->toPage() : pages, first, pages);
    }
    for (int page = first; page <= last; ++page) {
        if (page > first)
            paged->newPage();
        DrawReportPage(dc, document, pageHeight, page - 1);
    }
    return pages;
}
