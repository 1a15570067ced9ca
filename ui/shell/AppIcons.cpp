#include "ui/shell/AppIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace {

// The propeller seen from the front: two blades and a hub, in a square of side size.
void DrawPropeller(QPainter& painter, QRectF box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    const double r = box.width() / 2.0;
    painter.rotate(-30.0);
    QPainterPath blade;
    blade.moveTo(0.0, 0.0);
    blade.cubicTo(0.25 * r, -0.10 * r, 0.85 * r, -0.22 * r, 0.97 * r, -0.04 * r);
    blade.cubicTo(0.90 * r, 0.10 * r, 0.40 * r, 0.14 * r, 0.0, 0.0);
    painter.setPen(QPen(QColor(40, 40, 90), std::max(1.0, r / 16.0)));
    painter.setBrush(QColor(70, 110, 200));
    painter.drawPath(blade);
    painter.rotate(180.0);
    painter.drawPath(blade);
    painter.setBrush(QColor(220, 60, 40));
    painter.drawEllipse(QPointF(0.0, 0.0), 0.14 * r, 0.14 * r);
    painter.restore();
}

QPixmap Canvas(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon PaintedIcon(void (*paint)(QPainter&, int))
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap = Canvas(size);
        QPainter painter(&pixmap);
        paint(painter, size);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void PaintApplication(QPainter& painter, int size)
{
    DrawPropeller(painter, QRectF(0, 0, size, size));
}

void PaintDocument(QPainter& painter, int size)
{
    const double s = size;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), std::max(1.0, s / 32.0)));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0.15 * s, 0.05 * s, 0.7 * s, 0.9 * s));
    DrawPropeller(painter, QRectF(0.2 * s, 0.25 * s, 0.6 * s, 0.6 * s));
}

void PaintCut(QPainter& painter, int size)
{
    const double s = size;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, std::max(1.0, s / 12.0)));
    painter.drawLine(QPointF(0.3 * s, 0.1 * s), QPointF(0.65 * s, 0.65 * s));
    painter.drawLine(QPointF(0.7 * s, 0.1 * s), QPointF(0.35 * s, 0.65 * s));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0.28 * s, 0.78 * s), 0.14 * s, 0.14 * s);
    painter.drawEllipse(QPointF(0.72 * s, 0.78 * s), 0.14 * s, 0.14 * s);
}

void PaintPage(QPainter& painter, QRectF page)
{
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    for (double y = page.top() + page.height() * 0.25; y < page.bottom() - 1.0; y += page.height() * 0.22)
        painter.drawLine(QPointF(page.left() + page.width() * 0.2, y), QPointF(page.right() - page.width() * 0.2, y));
}

void PaintCopy(QPainter& painter, int size)
{
    const double s = size;
    painter.setPen(QPen(Qt::black, std::max(1.0, s / 24.0)));
    PaintPage(painter, QRectF(0.08 * s, 0.08 * s, 0.5 * s, 0.6 * s));
    PaintPage(painter, QRectF(0.4 * s, 0.32 * s, 0.5 * s, 0.6 * s));
}

void PaintPaste(QPainter& painter, int size)
{
    const double s = size;
    painter.setPen(QPen(Qt::black, std::max(1.0, s / 24.0)));
    painter.setBrush(QColor(180, 130, 60));
    painter.drawRect(QRectF(0.1 * s, 0.15 * s, 0.6 * s, 0.75 * s));
    painter.setBrush(QColor(120, 120, 120));
    painter.drawRect(QRectF(0.27 * s, 0.06 * s, 0.26 * s, 0.14 * s));
    PaintPage(painter, QRectF(0.42 * s, 0.38 * s, 0.5 * s, 0.56 * s));
}

void PaintPrint(QPainter& painter, int size)
{
    const double s = size;
    painter.setPen(QPen(Qt::black, std::max(1.0, s / 24.0)));
    PaintPage(painter, QRectF(0.25 * s, 0.05 * s, 0.5 * s, 0.45 * s));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRect(QRectF(0.05 * s, 0.45 * s, 0.9 * s, 0.35 * s));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0.25 * s, 0.7 * s, 0.5 * s, 0.25 * s));
}

QIcon Themed(const char* name, QStyle::StandardPixmap standard, void (*paint)(QPainter&, int))
{
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (!icon.isNull())
        return icon;
    if (standard != QStyle::SP_CustomBase && qApp != nullptr) {
        icon = qApp->style()->standardIcon(standard);
        if (!icon.isNull())
            return icon;
    }
    return PaintedIcon(paint);
}

}  // namespace

QIcon ApplicationIcon()
{
    return PaintedIcon(PaintApplication);
}

QIcon DocumentIcon()
{
    return PaintedIcon(PaintDocument);
}

QIcon ToolbarIcon(CommandId id)
{
    switch (id) {
    case CommandId::FileNew: return Themed("document-new", QStyle::SP_FileIcon, PaintDocument);
    case CommandId::FileOpen: return Themed("document-open", QStyle::SP_DialogOpenButton, PaintDocument);
    case CommandId::FileSave: return Themed("document-save", QStyle::SP_DialogSaveButton, PaintDocument);
    case CommandId::EditCut: return Themed("edit-cut", QStyle::SP_CustomBase, PaintCut);
    case CommandId::EditCopy: return Themed("edit-copy", QStyle::SP_CustomBase, PaintCopy);
    case CommandId::EditPaste: return Themed("edit-paste", QStyle::SP_CustomBase, PaintPaste);
    case CommandId::FilePrint: return Themed("document-print", QStyle::SP_CustomBase, PaintPrint);
    case CommandId::AppAbout: return Themed("help-about", QStyle::SP_MessageBoxInformation, PaintApplication);
    default: return {};
    }
}
