#pragma once

#include "ui/printing/DeviceContext.h"

#include <QFont>

#include <map>

class QPainter;
class QPaintDevice;

// A drawing context over a QPainter on a widget, a printer or a preview.
// A font's cell height is met by choosing the pixel size whose metrics on
// the painter's device give that height.
class CPainterDC : public CDC {
public:
    CPainterDC(QPainter& painter, bool printing);

    bool IsPrinting() const override { return m_printing; }
    int GetTextHeight() const override;
    FontHandle CreateFont(const CFontSpec& request) override;
    FontHandle SelectFont(FontHandle font) override;
    void DeleteFont(FontHandle font) override;
    void SetTextColor(QRgb colour) override;
    void TextOut(int x, int y, std::string_view text) override;

private:
    QPainter& m_painter;
    bool m_printing;
    std::map<FontHandle, QFont> m_fonts;
    FontHandle m_selected = 0;
    FontHandle m_nextHandle = 1;
};

// The font for request on device: its faces, weight and pitch, at the largest
// pixel size whose ascent plus descent does not exceed request.height.
QFont FontForCellHeight(const CFontSpec& request, const QPaintDevice* device);
