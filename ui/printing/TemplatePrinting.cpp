#include "ui/printing/TemplatePrinting.h"

#include "ui/printing/DrawingPainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr double kTemplateMargin = 10.0;  // mm
constexpr double kMmPerInch = 25.4;
constexpr int kPdfResolution = 1200;

QPageSize PageSizeOf(const DrawingSheet& page)
{
    return QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

}  // namespace

PageFormat TemplatePageFormat(const QPageLayout& layout)
{
    QPageLayout inMm = layout;
    inMm.setUnits(QPageLayout::Millimeter);
    const QRectF paper = inMm.fullRect(QPageLayout::Millimeter);
    const QMarginsF least = inMm.minimumMargins();
    const double margin =
        std::max({kTemplateMargin, least.left(), least.top(), least.right(), least.bottom()});
    return PageFormat{paper.width(), paper.height(), margin};
}

Drawing BuildTemplateForPaper(const CTavrinDoc& document, const QPageLayout& layout)
{
    BladeTemplateOptions options;
    options.page = TemplatePageFormat(layout);
    return BuildBladeTemplate(document, options);
}

Drawing BuildTemplateForPaper(const WorkshopBlade& blade, const QPageLayout& layout)
{
    BladeTemplateOptions options;
    options.page = TemplatePageFormat(layout);
    return BuildBladeTemplate(blade, options);
}

void PaintDrawingPages(QPainter& painter, QPagedPaintDevice& device, const Drawing& drawing,
                       double pixelsPerMm, QPointF paperOffset, int from, int to)
{
    const int count = static_cast<int>(drawing.pages.size());
    from = std::max(from, 1);
    to = std::min(to, count);
    for (int number = from; number <= to; ++number) {
        if (number > from)
            device.newPage();
        painter.save();
        painter.translate(paperOffset);
        painter.scale(pixelsPerMm, pixelsPerMm);
        PaintDrawingSheet(painter, drawing.pages[static_cast<std::size_t>(number - 1)]);
        painter.restore();
    }
}

QByteArray DrawingPdf(const Drawing& drawing, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tavra"));
        writer.setResolution(kPdfResolution);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!drawing.pages.empty())
            writer.setPageSize(PageSizeOf(drawing.pages.front()));
        QPainter painter(&writer);
        const double pixelsPerMm = kPdfResolution / kMmPerInch;
        for (std::size_t i = 0; i < drawing.pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(PageSizeOf(drawing.pages[i]));
                writer.newPage();
            }
            painter.save();
            painter.scale(pixelsPerMm, pixelsPerMm);
            PaintDrawingSheet(painter, drawing.pages[i]);
            painter.restore();
        }
    }
    return bytes;
}
