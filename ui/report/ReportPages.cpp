#include "ui/report/ReportPages.h"

#include "export/ReportWarnings.h"
#include "ui/printing/PainterDC.h"
#include "ui/report/ReportDrawing.h"
#include "ui/shell/QtText.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// The warnings stand under the report in the report's own left indent, in
// a proportional face the size of the report's body font, wrapped to the
// printable width.
constexpr int kWarningsIndent = 10;

QFont WarningsFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(BodyFontSpec(true).height);
    return font;
}

QString WarningsText(const CTavrinDoc& document)
{
    QStringList paragraphs;
    for (const std::string& sentence : WarningsOfReport(document).sentences)
        paragraphs << ToQString(sentence);
    return paragraphs.join(QStringLiteral("\n"));
}

// Where the warnings go: under the report's last line where they fit on its
// page, else at the top of a page of their own.
struct WarningsPlace {
    int page = 0;  // from 1
    QRect rect;
};

WarningsPlace PlaceWarnings(QPainter& painter, const QString& text, int reportPages, int reportBottom, int pitch)
{
    const int width = painter.device()->width() - kWarningsIndent;
    // The report's pitch follows the painter's font on entry: leave it as found.
    painter.save();
    painter.setFont(WarningsFont());
    const QRect needed = painter.boundingRect(QRect(0, 0, width, painter.device()->height()),
                                              Qt::TextWordWrap, text);
    painter.restore();
    const int top = reportBottom + pitch;
    if (top + needed.height() <= painter.device()->height())
        return {reportPages, QRect(kWarningsIndent, top, width, needed.height())};
    return {reportPages + 1, QRect(kWarningsIndent, pitch, width, needed.height())};
}

}  // namespace

int PaintReportPages(QPainter& painter, const CTavrinDoc& document)
{
    CPainterDC dc(painter, true);
    const int pageHeight = painter.device()->height();
    const int reportPages = ReportPageCount(dc, document, pageHeight);
    const QString warnings = WarningsText(document);
    WarningsPlace warningsPlace;
    if (!warnings.isEmpty())
        warningsPlace = PlaceWarnings(painter, warnings, reportPages,
                                      ReportBottomOnLastPage(dc, document, pageHeight),
                                      dc.GetTextHeight() + kLinePitchExtra);
    const int pages = std::max(reportPages, warningsPlace.page);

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
        if (page <= reportPages)
            DrawReportPage(dc, document, pageHeight, page - 1);
        if (page == warningsPlace.page) {
            painter.save();
            painter.setFont(WarningsFont());
            painter.setPen(Qt::black);
            painter.drawText(warningsPlace.rect, Qt::TextWordWrap, warnings);
            painter.restore();
        }
    }
    return pages;
}
