#include "ui/printing/PainterDC.h"

#include "text/Windows1252.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace {

int CellHeight(const QFont& font, const QPaintDevice* device)
{
    const QFontMetrics metrics(font, device);
    return metrics.ascent() + metrics.descent();
}

}  // namespace

QFont FontForCellHeight(const CFontSpec& request, const QPaintDevice* device)
{
    QStringList faces;
    for (const std::string& face : request.faces)
        faces << QString::fromStdString(face);
    QFont font;
    font.setFamilies(faces);
    font.setWeight(static_cast<QFont::Weight>(request.weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(request.fixedPitch);
    font.setStyleHint(request.fixedPitch ? QFont::TypeWriter : QFont::AnyStyle);

    // Cell heights grow with the pixel size; they are about 1.15 times it.
    const int wanted = std::max(request.height, 1);
    int size = std::max(1, wanted * 87 / 100);
    font.setPixelSize(size);
    while (size < wanted * 2 && CellHeight(font, device) < wanted) {
        font.setPixelSize(++size);
    }
    while (size > 1 && CellHeight(font, device) > wanted) {
        font.setPixelSize(--size);
    }
    return font;
}

CPainterDC::CPainterDC(QPainter& painter, bool printing) : m_painter(painter), m_printing(printing)
{
    m_fonts[0] = painter.font();
}

int CPainterDC::GetTextHeight() const
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    return metrics.ascent() + metrics.descent();
}

CDC::FontHandle CPainterDC::CreateFont(const CFontSpec& request)
{
    const FontHandle handle = m_nextHandle++;
    m_fonts[handle] = FontForCellHeight(request, m_painter.device());
    return handle;
}

CDC::FontHandle CPainterDC::SelectFont(FontHandle font)
{
    const FontHandle previous = m_selected;
    const auto found = m_fonts.find(font);
    if (found != m_fonts.end()) {
        m_painter.setFont(found->second);
        m_selected = font;
    }
    return previous;
}

void CPainterDC::DeleteFont(FontHandle font)
{
    if (font != 0 && font != m_selected)
        m_fonts.erase(font);
}

void CPainterDC::SetTextColor(QRgb colour)
{
    m_painter.setPen(QColor::fromRgb(colour));
}

void CPainterDC::TextOut(int x, int y, std::string_view text)
{
    const std::string utf8 = Windows1252ToUtf8(text);
    const QString line = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    m_painter.drawText(QPoint(x, y + m_painter.fontMetrics().ascent()), line);
}
