#include "ui/printing/DrawingPainter.h"

#include "drawing/TextMetrics.h"
#include "ui/shell/QtText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

namespace {

void PaintPolyline(QPainter& painter, const DrawPolyline& line)
{
    if (line.points.empty() || !(line.strokeWidth > 0.0))
        return;
    QPen pen(Qt::black, line.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const std::vector<double> dashes = DashPattern(line.style);
    if (!dashes.empty()) {
        // Qt measures dashes in pen widths.
        QList<qreal> pattern;
        for (double length : dashes)
            pattern << length / line.strokeWidth;
        pen.setDashPattern(pattern);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPolygonF polygon;
    for (const DrawPoint& p : line.points)
        polygon << QPointF(p.x, p.y);
    if (line.closed)
        painter.drawPolygon(polygon);
    else
        painter.drawPolyline(polygon);
}

void PaintText(QPainter& painter, const DrawText& text)
{
    const QString string = ToQString(text.text);
    const double width = TextWidth(text.text, text.size);  // mm, as laid out
    if (string.isEmpty() || !(width > 0.0) || !(text.size > 0.0))
        return;
    const QFont font = DrawingFont(text.bold);
    const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(string);
    if (!(advance > 0.0))
        return;
    double left = text.anchor.x;
    if (text.align == TextAlign::Middle)
        left -= width / 2.0;
    else if (text.align == TextAlign::End)
        left -= width;
    painter.save();
    painter.translate(left, text.anchor.y);
    painter.scale(width / advance, text.size / kDrawingFontPixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0.0, 0.0), string);
    painter.restore();
}

}  // namespace

QFont DrawingFont(bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Courier New")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(kDrawingFontPixels);
    font.setBold(bold);
    return font;
}

void PaintDrawingSheet(QPainter& painter, const DrawingSheet& sheet)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const DrawPrimitive& item : sheet.items) {
        if (const auto* line = std::get_if<DrawPolyline>(&item))
            PaintPolyline(painter, *line);
        else
            PaintText(painter, std::get<DrawText>(item));
    }
    painter.restore();
}
