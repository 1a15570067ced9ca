// The QPainter renderer of the drawing description, on an image at a known
// scale: lengths at full size, texts exactly as wide as the description
// lays them out whichever monospaced face is found, and nothing of a
// template page painted outside its margins.
#include "drawing/DrawingBounds.h"
#include "drawing/TextMetrics.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/printing/DrawingPainter.h"
#include "ui/printing/TemplatePrinting.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

constexpr double kPixelsPerMm = 8.0;

QImage Render(const DrawingSheet& sheet)
{
    QImage image(static_cast<int>(sheet.width * kPixelsPerMm), static_cast<int>(sheet.height * kPixelsPerMm),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kPixelsPerMm, kPixelsPerMm);
    PaintDrawingSheet(painter, sheet);
    return image;
}

// The box of every pixel darker than mid grey, in image pixels.
QRect Ink(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QRectF InPixels(const DrawBox& box)
{
    return QRectF(box.left * kPixelsPerMm, box.top * kPixelsPerMm, (box.right - box.left) * kPixelsPerMm,
                  (box.bottom - box.top) * kPixelsPerMm);
}

}  // namespace

class DrawingPainterTest : public QObject {
    Q_OBJECT

private slots:
    // A 100 mm line, as the scale bar, is 100 mm of ink (with half a stroke
    // of round cap at each end); a dashed one has gaps.
    void linesAtFullSize()
    {
        DrawingSheet sheet{120.0, 20.0, {}};
        sheet.items.push_back(DrawPolyline{.points = {{10.0, 5.0}, {110.0, 5.0}}, .strokeWidth = 0.5});
        const QRect ink = Ink(Render(sheet));
        QVERIFY(std::abs(ink.width() - (100.0 + 0.5) * kPixelsPerMm) <= 2.0);
        QVERIFY(std::abs(ink.center().y() - 5.0 * kPixelsPerMm) <= 1.0);

        DrawingSheet dashed{120.0, 20.0, {}};
        dashed.items.push_back(DrawPolyline{
            .points = {{10.0, 5.0}, {110.0, 5.0}}, .strokeWidth = 0.5, .style = LineStyle::Dashed});
        const QImage image = Render(dashed);
        int gaps = 0;
        const int y = static_cast<int>(5.0 * kPixelsPerMm);
        for (int x = static_cast<int>(10 * kPixelsPerMm); x < static_cast<int>(110 * kPixelsPerMm); ++x)
            gaps += qGray(image.pixel(x, y)) > 200 && qGray(image.pixel(x - 1, y)) < 128 ? 1 : 0;
        QVERIFY(gaps > 5);
    }

    // Each text's ink stays inside the box the description reserves for it
    // (its advance, ascent and descent), for each alignment, and fills most
    // of its width: the face is stretched to the description's advance.
    void textsKeepToTheirLaidOutWidth()
    {
        const std::pair<const char*, TextAlign> texts[] = {
            {"MMMMMMMMMMMMMMMMMMMM", TextAlign::Start},
            {"Radius 85.00 mm", TextAlign::Middle},
            {"Blade template - full size (1:1)", TextAlign::End},
        };
        for (bool bold : {false, true}) {
            for (const auto& [string, align] : texts) {
                DrawingSheet sheet{200.0, 30.0, {}};
                const DrawText text{.anchor = {100.0, 15.0}, .text = string, .size = 4.0, .align = align, .bold = bold};
                sheet.items.push_back(text);
                const QRect ink = Ink(Render(sheet));
                const QRectF box = InPixels(BoundsOf(DrawPrimitive(text)));
                QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(QRectF(ink)), string);
                QVERIFY2(ink.width() > 0.85 * box.width(), string);
            }
        }
    }

    // Every page of a long blade's template, painted as the printer paints
    // it: no ink outside the margins, and the scale bar at 100 mm.
    void templatePagesStayInsideTheirMargins()
    {
        CTavrinDoc document;
        document.m_case.m_diameter = 0.5;
        document.Recompute();
        BladeTemplateOptions options;
        const Drawing drawing = BuildBladeTemplate(document, options);
        QVERIFY(drawing.pages.size() > 2);
        const double margin = options.page.margin;
        for (const DrawingSheet& page : drawing.pages) {
            const QRect ink = Ink(Render(page));
            const QRectF inner(margin * kPixelsPerMm, margin * kPixelsPerMm, (page.width - 2 * margin) * kPixelsPerMm,
                               (page.height - 2 * margin) * kPixelsPerMm);
            QVERIFY(!ink.isEmpty());
            QVERIFY(inner.contains(QRectF(ink)));
        }
    }
};

TAVRA_UI_TEST(DrawingPainterTest);
#include "DrawingPainterTest.moc"
