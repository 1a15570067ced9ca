// The drawn report: every line's position, font and colour, the pitch from
// the context's own font, the fonts' lives, and real pixels on an image and
// at printer resolution.
#include "document/TavrinDoc.h"
#include "report/ComposeReport.h"
#include "tests/ui/RecordingDC.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/printing/PainterDC.h"
#include "ui/printing/PrintService.h"
#include "ui/report/ReportDrawing.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTest>

namespace {

constexpr QRgb kBlue = 0xFF0000FFu;
constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlack = 0xFF000000u;

const CFontSpec kScreenHeading{{"Ms Sans Serif", "Liberation Sans"}, 25, 400, false};
const CFontSpec kScreenBody{{"Courier New", "Liberation Mono"}, 15, 400, true};
const CFontSpec kPrintHeading{{"Ms Sans Serif", "Liberation Sans"}, 75, 400, false};
const CFontSpec kPrintBody{{"Courier New", "Liberation Mono"}, 45, 400, true};

// Whether a pixel is at least half covered by ink of the colour (text is
// antialiased against the white page).
bool IsInk(QRgb pixel, QRgb colour)
{
    const auto near = [](int channel, int ink) { return ink == 255 ? channel > 200 : channel < 128; };
    return near(qRed(pixel), qRed(colour)) && near(qGreen(pixel), qGreen(colour)) &&
           near(qBlue(pixel), qBlue(colour));
}

// The first row, from the top, holding ink of the colour within a box.
int FirstRowWith(const QImage& image, QRgb colour, QRect box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (IsInk(image.pixel(x, y), colour))
                return y;
    return -1;
}

int FirstColumnWith(const QImage& image, QRgb colour, QRect box)
{
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (IsInk(image.pixel(x, y), colour))
                return x;
    return -1;
}

}  // namespace

class ReportDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // Tops at the multiples of the pitch the layout gives, x, font and
    // colour by kind; a 16-pixel entry font gives a 21-pixel pitch.
    void linesOfTheDefaultReport()
    {
        CTavrinDoc document;
        CRecordingDC dc(false, 16);
        DrawReport(dc, document);

        const std::vector<ReportLine> lines = ComposeReport(document);
        QCOMPARE(dc.texts.size(), lines.size());
        QCOMPARE(lines.size(), kReportFixedLineCount + 16);

        // Multiples of the pitch: banner 1, notice 2, time stamp 3, case name 5,
        // sections at 7, 18 and 27, headers at 40 and 41, rows from 42.
        std::vector<int> expectedPitches = {1, 2, 3, 5, 7};
        for (int p = 9; p <= 16; ++p) expectedPitches.push_back(p);
        expectedPitches.push_back(18);
        for (int p = 20; p <= 25; ++p) expectedPitches.push_back(p);
        expectedPitches.push_back(27);
        for (int p = 29; p <= 39; ++p) expectedPitches.push_back(p);
        for (int p = 40; p < 42 + 16; ++p) expectedPitches.push_back(p);
        QCOMPARE(expectedPitches.size(), lines.size());

        for (std::size_t i = 0; i < lines.size(); ++i) {
            const CRecordingDC::Text& drawn = dc.texts[i];
            const std::string where = "line " + std::to_string(i) + ": " + lines[i].text;
            QVERIFY2(drawn.text == lines[i].text, where.c_str());
            QVERIFY2(drawn.y == 21 * expectedPitches[i], where.c_str());
            switch (lines[i].kind) {
            case ReportLineKind::Banner:
            case ReportLineKind::Notice:
            case ReportLineKind::TimeStamp:
                QVERIFY2(drawn.x == 100 && drawn.font == kScreenHeading && drawn.colour == kBlue, where.c_str());
                break;
            case ReportLineKind::CaseName:
                QVERIFY2(drawn.x == 10 && drawn.font == kScreenHeading && drawn.colour == kBlue, where.c_str());
                break;
            case ReportLineKind::SectionTitle:
                QVERIFY2(drawn.x == 100 && drawn.font == kScreenHeading && drawn.colour == kRed, where.c_str());
                break;
            case ReportLineKind::Value:
            case ReportLineKind::ColumnHeader:
            case ReportLineKind::StationRow:
                QVERIFY2(drawn.x == 10 && drawn.font == kScreenBody && drawn.colour == kBlack, where.c_str());
                break;
            }
        }
        QCOMPARE(dc.texts[3].text, std::string("Default Prop Case - An F2C Example"));
    }

    // The pitch comes from the font current on entry, read before any of the
    // view's fonts is selected; both fonts are made for this drawing and
    // released at its end, after the entry font is back.
    void pitchAndFontLives()
    {
        CTavrinDoc document;
        for (int entryHeight : {13, 16, 40}) {
            CRecordingDC dc(false, entryHeight);
            DrawReport(dc, document);
            QCOMPARE(dc.texts.front().y, entryHeight + 5);
            QCOMPARE(dc.texts.back().y, (entryHeight + 5) * (42 + 15));
            QCOMPARE(dc.heightReads, 1);
            QCOMPARE(dc.heightReadsAfterSelect, 0);
            QCOMPARE(dc.created, 2);
            QCOMPARE(dc.deleted, 2);
            QCOMPARE(dc.deletedWhileSelected, 0);
            QCOMPARE(dc.selected, CDC::FontHandle{0});
            QVERIFY(dc.fonts.empty());
        }
        // Fonts and colours change only where the kind asks for another one.
        CRecordingDC dc(false, 16);
        DrawReport(dc, document);
        int fontChanges = 0;
        int colourChanges = 0;
        for (std::size_t i = 1; i < dc.texts.size(); ++i) {
            fontChanges += dc.texts[i].font == dc.texts[i - 1].font ? 0 : 1;
            colourChanges += dc.texts[i].colour == dc.texts[i - 1].colour ? 0 : 1;
        }
        QCOMPARE(dc.selections, 1 + fontChanges + 1);  // the first, the changes, the entry font back
        QCOMPARE(dc.colourChanges, 1 + colourChanges);
    }

    // On paper the same lines with fonts three times taller.
    void printingUsesTheTallFonts()
    {
        CTavrinDoc document;
        CRecordingDC dc(true, 50);
        DrawReport(dc, document);
        QCOMPARE(dc.texts.front().font, kPrintHeading);
        QCOMPARE(dc.texts.front().y, 55);
        QCOMPARE(dc.texts[5].font, kPrintBody);
        QCOMPARE(dc.texts[5].x, 10);
        QCOMPARE(dc.texts[4].x, 100);
    }

    // On paper the three heading lines stand a heading font's cell and the
    // pitch's extra apart, not one pitch; the screen keeps its pitch. A
    // report that fits its page stays on that one page, every line where it
    // was but for that shift.
    void paperHeadingsDoNotOverlap()
    {
        CTavrinDoc document;
        CRecordingDC screen(false, 44);
        DrawReport(screen, document);
        CRecordingDC paper(true, 44);
        DrawReportPage(paper, document, 3424, 0);  // A4's printable height at 300 dpi
        QCOMPARE(ReportPageCount(paper, document, 3424), 1);
        QCOMPARE(paper.texts.size(), screen.texts.size());
        const int shift = 75 + 5 - 49;  // each of the two heading lines that advance one pitch
        for (std::size_t i = 0; i < paper.texts.size(); ++i) {
            const int expected = screen.texts[i].y + (i == 0 ? 0 : i == 1 ? shift : 2 * shift);
            QVERIFY2(paper.texts[i].y == expected && paper.texts[i].x == screen.texts[i].x &&
                         paper.texts[i].text == screen.texts[i].text,
                     (std::to_string(i) + ": " + paper.texts[i].text).c_str());
        }
        QCOMPARE(paper.texts[1].y - paper.texts[0].y, 80);
        QCOMPARE(paper.texts[2].y - paper.texts[1].y, 80);
        QCOMPARE(screen.texts[1].y - screen.texts[0].y, 49);
    }

    // A report taller than the page goes on over as many pages as it takes:
    // every line once and in order, each within its page, the fonts and
    // indents of page 1. Each later page begins one pitch below its top with
    // the case name and its page number and, where station rows go on, the
    // column headings again; the report's lines then keep their spacing.
    void longReportsGoOnOverPages()
    {
        struct Case {
            const char* name;
            double diameter;
            double spacing;
            int pageHeight;
            int pages;
        };
        const Case cases[] = {
            {"default case, A4 portrait", 0.17, 0.005, 3424, 1},
            {"default case, A4 landscape", 0.17, 0.005, 2380, 2},
            {"35 stations, A4 portrait", 0.356, 0.005, 3424, 2},
            {"100 stations, A4 portrait", 0.21, 0.001, 3424, 3},
            {"100 stations, A4 landscape", 0.21, 0.001, 2380, 4},
        };
        for (const Case& c : cases) {
            CTavrinDoc document;
            document.m_case.m_diameter = c.diameter;
            document.m_case.m_stationSpacing = c.spacing;
            document.Recompute();
            CRecordingDC whole(true, 44);
            DrawReport(whole, document);
            const std::vector<ReportLine> lines = ComposeReport(document);
            QCOMPARE(whole.texts.size(), lines.size());
            std::vector<std::string> headers;
            for (const ReportLine& line : lines)
                if (line.kind == ReportLineKind::ColumnHeader)
                    headers.push_back(line.text);
            QCOMPARE(headers.size(), std::size_t{2});

            CRecordingDC counter(true, 44);
            QVERIFY2(ReportPageCount(counter, document, c.pageHeight) == c.pages, c.name);
            std::size_t next = 0;  // the report's next line to be found
            for (int page = 0; page < c.pages; ++page) {
                CRecordingDC dc(true, 44);
                DrawReportPage(dc, document, c.pageHeight, page);
                QVERIFY2(!dc.texts.empty(), c.name);
                QVERIFY2(dc.texts.front().y == 49, c.name);
                std::size_t own = 0;  // where the report's own lines begin on this page
                if (page > 0) {
                    QCOMPARE(dc.texts.front().text, "Default Prop Case - An F2C Example, page " +
                                                        std::to_string(page + 1));
                    own = 1;
                    if (lines[next].kind == ReportLineKind::StationRow) {
                        QVERIFY2(dc.texts.size() > 3, c.name);
                        QCOMPARE(dc.texts[1].text, headers[0]);
                        QCOMPARE(dc.texts[2].text, headers[1]);
                        own = 3;
                    }
                }
                for (std::size_t i = own; i < dc.texts.size(); ++i, ++next) {
                    const CRecordingDC::Text& text = dc.texts[i];
                    const CRecordingDC::Text& unpaged = whole.texts[next];
                    QVERIFY2(text.text == unpaged.text && text.x == unpaged.x && text.font == unpaged.font &&
                                 text.colour == unpaged.colour,
                             c.name);
                    QVERIFY2(text.y + text.font.height <= c.pageHeight, c.name);
                    QVERIFY2(text.y - dc.texts[own].y == unpaged.y - whole.texts[next - (i - own)].y, c.name);
                }
                QVERIFY2(dc.fonts.empty() && dc.selected == 0, c.name);
            }
            QVERIFY2(next == lines.size(), c.name);
            CRecordingDC beyond(true, 44);
            DrawReportPage(beyond, document, c.pageHeight, c.pages);
            QVERIFY2(beyond.texts.empty(), c.name);
        }
    }

    // A document without stations draws exactly the fixed lines.
    void documentWithoutStations()
    {
        CTavrinDoc document;
        document.m_case.m_numStations = 0;
        CRecordingDC dc(false, 16);
        DrawReport(dc, document);
        QCOMPARE(dc.texts.size(), kReportFixedLineCount);
        QCOMPARE(dc.texts.back().y, 21 * 41);
    }

    // A positive height is the cell height: the chosen font's ascent plus
    // descent on the device is exactly that, on screen and at 300 dpi.
    void fontsMeetTheirCellHeights()
    {
        QImage image(100, 100, QImage::Format_RGB32);
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(CPrintService::kResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        struct Case {
            CFontSpec request;
            const QPaintDevice* device;
        };
        for (const Case& c : {Case{kScreenHeading, &image}, Case{kScreenBody, &image},
                              Case{kPrintHeading, &printer}, Case{kPrintBody, &printer}}) {
            const QFont font = FontForCellHeight(c.request, c.device);
            const QFontMetrics metrics(font, c.device);
            const QString where = QStringLiteral("%1 at %2").arg(font.family()).arg(c.request.height);
            QVERIFY2(metrics.ascent() + metrics.descent() == c.request.height, qPrintable(where));
            QCOMPARE(font.fixedPitch(), c.request.fixedPitch);
        }
        // The faces asked for, or their metric-compatible stand-ins.
        QVERIFY(QFontInfo(FontForCellHeight(kScreenBody, &image)).fixedPitch());
        const QString body = QFontInfo(FontForCellHeight(kScreenBody, &image)).family();
        QVERIFY2(body == QLatin1String("Courier New") || body == QLatin1String("Liberation Mono"), qPrintable(body));
    }

    // Real pixels: the banner is blue ink starting at x = 100 just below the
    // first pitch (text is placed by its top left), a section title is red,
    // a value line black at x = 10.
    void paintsPixels()
    {
        CTavrinDoc document;
        QImage image(1400, 1800, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 12));
        CPainterDC dc(painter, false);
        const int pitch = dc.GetTextHeight() + 5;
        DrawReport(dc, document);
        painter.end();

        const int bannerTop = FirstRowWith(image, kBlue, QRect(0, 0, 1400, pitch * 2 - 1));
        QVERIFY2(bannerTop >= pitch && bannerTop < pitch + 8, qPrintable(QString::number(bannerTop)));
        const int bannerLeft = FirstColumnWith(image, kBlue, QRect(0, pitch, 1400, pitch));
        QVERIFY2(bannerLeft >= 100 && bannerLeft < 104, qPrintable(QString::number(bannerLeft)));
        const int caseNameLeft = FirstColumnWith(image, kBlue, QRect(0, pitch * 5, 1400, pitch));
        QVERIFY2(caseNameLeft >= 10 && caseNameLeft < 14, qPrintable(QString::number(caseNameLeft)));
        const int titleTop = FirstRowWith(image, kRed, QRect(0, pitch * 7 - 2, 1400, pitch + 4));
        QVERIFY2(titleTop >= pitch * 7 && titleTop < pitch * 7 + 8, qPrintable(QString::number(titleTop)));
        const int valueLeft = FirstColumnWith(image, kBlack, QRect(0, pitch * 9, 1400, pitch));
        QVERIFY2(valueLeft >= 10 && valueLeft < 14, qPrintable(QString::number(valueLeft)));
        // Nothing above the first pitch.
        QCOMPARE(FirstRowWith(image, kBlue, QRect(0, 0, 1400, pitch - 1)), -1);
    }
};

TAVRA_UI_TEST(ReportDrawingTest);
#include "ReportDrawingTest.moc"
