// Printing and preview: one page at 300 dpi drawn with the printing fonts,
// the print dialog's answers, no printer, and the preview's page count kept
// between runs.
#include "tests/support/TempDir.h"
#include "tests/ui/PdfInfo.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/printing/PainterDC.h"
#include "ui/printing/PrintService.h"
#include "ui/report/TavrinView.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace {

using Shown = CFakePrompts::Shown;

// Pages of a PDF written by Qt: its page objects, not the page tree.
int PdfPageCount(const std::string& pdf)
{
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    auto matches = page.globalMatch(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size())));
    int count = 0;
    for (; matches.hasNext(); matches.next())
        ++count;
    return count;
}

bool IsBlueInk(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 128 && qGreen(pixel) < 128; }

// Rows holding blue ink between top and bottom, in columns left to right.
std::pair<int, int> BlueRows(const QImage& image, int top, int bottom, int left, int right)
{
    int first = -1;
    int last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (IsBlueInk(image.pixel(x, y))) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

QPrintPreviewDialog* OpenPreview(AppFixture& fixture)
{
    fixture.Trigger(CommandId::FilePrintPreview);
    return qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init() { AppFixture::ClearSettings(); }

    // Print with the dialog into a PDF: exactly one page, at 300 dpi even
    // when the dialog chose another resolution.
    void printsOnePageToPdf()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
        AppFixture fixture;
        QPrinter& printer = fixture.PrintToPdf(pdf);
        fixture.prompts.onPrintDialog = [](QPrinter& chosen) { chosen.setResolution(1200); };
        fixture.prompts.printDialogAnswers = {true};
        fixture.Trigger(CommandId::FilePrint);

        QCOMPARE(fixture.prompts.Messages(Shown::PrintDialog).size(), std::size_t{1});
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
        const std::string bytes = ReadBytes(pdf.toStdString());
        QVERIFY(bytes.rfind("%PDF", 0) == 0);
        QCOMPARE(PdfPageCount(bytes), 1);
        QCOMPARE(printer.resolution(), 300);
        QCOMPARE(printer.docName(), QStringLiteral("Tavras1"));
    }

    // A report longer than the paper goes on over further pages, on Print,
    // Print Preview and the PDF export alike, in portrait and landscape:
    // every station row is on paper, once, and each page's text lies within it.
    void longReportsPrintEveryRow()
    {
        struct Case {
            const char* name;
            double diameter;
            double spacing;
            QPageLayout::Orientation orientation;
            int pages;
        };
        const Case cases[] = {
            {"default, portrait", 0.17, 0.005, QPageLayout::Portrait, 1},
            {"default, landscape", 0.17, 0.005, QPageLayout::Landscape, 2},
            {"35 stations, portrait", 0.356, 0.005, QPageLayout::Portrait, 2},
            {"100 stations, portrait", 0.21, 0.001, QPageLayout::Portrait, 3},
            {"100 stations, landscape", 0.21, 0.001, QPageLayout::Landscape, 4},
        };
        for (const Case& c : cases) {
            const QString pdf = m_dir.filePath(QStringLiteral("long.pdf"));
            QFile::remove(pdf);
            AppFixture fixture;
            fixture.PrintToPdf(pdf, c.orientation);
            CTavrinDoc& document = *fixture.Frame().ActiveDocument();
            document.m_case.m_diameter = c.diameter;
            document.m_case.m_stationSpacing = c.spacing;
            document.Recompute();
            fixture.prompts.printDialogAnswers = {true};
            fixture.Trigger(CommandId::FilePrint);
            QVERIFY2(fixture.prompts.Messages(Shown::Error).empty(), c.name);
            const PdfInfo info = ReadPdfInfo(pdf);
            if (info.pages < 0)
                QSKIP("pdfinfo (poppler-utils) is needed to read the printed PDF");
            QVERIFY2(info.pages == c.pages, qPrintable(QStringLiteral("%1: %2 pages").arg(c.name).arg(info.pages)));

            // Every row's radius, in order over the pages, each exactly once.
            QString text;
            for (int page = 1; page <= info.pages; ++page)
                text += ReadPdfPageText(pdf, page);
            const std::size_t rows = document.ValidStationCount();
            qsizetype from = 0;
            for (std::size_t i = 0; i < rows; ++i) {
                const QString radius = QString::asprintf("%.2f", document.m_stations[i].m_radius * 1000.0);
                const QRegularExpression row(QStringLiteral("(^|\\n)\\s*") + QRegularExpression::escape(radius) +
                                             QStringLiteral("\\s+\\d"));
                const QRegularExpressionMatch match = row.match(text, from);
                QVERIFY2(match.hasMatch(), qPrintable(QStringLiteral("%1: row %2 (%3 mm) not printed")
                                                          .arg(c.name).arg(i + 1).arg(radius)));
                from = match.capturedEnd();
            }

            // The preview shows the same pages; the PDF export writes them.
            QPrintPreviewDialog* preview = OpenPreview(fixture);
            QVERIFY(preview != nullptr);
            QTRY_COMPARE(preview->findChild<QPrintPreviewWidget*>()->pageCount(), c.pages);
            preview->reject();
            AppFixture::Flush();
            const QString exported = m_dir.filePath(QStringLiteral("export.pdf"));
            QFile::remove(exported);
            fixture.prompts.saveAnswers = {exported.toStdString()};
            fixture.Trigger(CommandId::FileExportReportPdf);
            QVERIFY2(ReadPdfInfo(exported).pages == c.pages, c.name);
        }
    }

    // Cancel in the print dialog prints nothing.
    void cancelledPrintDialog()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("cancelled.pdf"));
        AppFixture fixture;
        fixture.app->PrintService().Printer().setOutputFormat(QPrinter::PdfFormat);
        fixture.app->PrintService().Printer().setOutputFileName(pdf);
        fixture.prompts.printDialogAnswers = {false};
        fixture.Trigger(CommandId::FilePrint);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
    }

    // No printer and no file to print into: a message, nothing printed.
    void noPrinter()
    {
        AppFixture fixture;
        fixture.app->PrintService().Printer().setOutputFormat(QPrinter::PdfFormat);
        fixture.app->PrintService().Printer().setOutputFileName(QString());
        fixture.prompts.printDialogAnswers = {true};
        fixture.Trigger(CommandId::FilePrint);
        QCOMPARE(fixture.prompts.Messages(Shown::Error),
                 std::vector<std::string>{"No printer is available to print Tavras1."});
    }

    // The page drawn by the printing path at 300 dpi: the fonts three times
    // as tall as on screen, the pitch from the page's own font.
    void printedPageUsesThePrintingFonts()
    {
        AppFixture fixture;
        CTavrinView* view = fixture.Frame().ActiveView();
        const auto heightOfBanner = [view](bool printing, int dotsPerInch) {
            QImage page(2480, 1200, QImage::Format_RGB32);
            page.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
            page.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
            page.fill(Qt::white);
            QPainter painter(&page);
            if (printing) {
                view->OnPrint(painter);
            } else {
                CPainterDC dc(painter, false);
                view->OnDraw(dc);
            }
            const int pitch = painter.fontMetrics().ascent() + painter.fontMetrics().descent() + 5;
            painter.end();
            // The banner's first letter, "C": its cap height scales with the font.
            const int cell = printing ? 75 : 25;
            // Down to the notice's top: on screen it stands one pitch lower
            // and overlaps the banner's cell, on paper a heading cell lower.
            const int notice = printing ? pitch + cell + 5 : 2 * pitch;
            const auto [top, bottom] = BlueRows(page, pitch, std::min(pitch + cell, notice), 100, 100 + cell / 2);
            return std::tuple{top, bottom - top + 1, pitch};
        };
        const auto [screenTop, screenInk, screenPitch] = heightOfBanner(false, 96);
        const auto [paperTop, paperInk, paperPitch] = heightOfBanner(true, 300);
        QVERIFY(screenTop >= screenPitch && paperTop >= paperPitch);
        QVERIFY2(paperInk > 2.5 * screenInk && paperInk < 3.5 * screenInk,
                 qPrintable(QStringLiteral("%1 / %2").arg(paperInk).arg(screenInk)));
    }

    // The preview shows page 1 only, modal; its page count is kept as
    // PreviewPages and used again after a restart.
    void previewKeepsItsPageCount()
    {
        AppFixture fixture;
        QPrintPreviewDialog* preview = OpenPreview(fixture);
        QVERIFY(preview != nullptr);
        QCOMPARE(preview->windowModality(), Qt::ApplicationModal);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->viewMode(), QPrintPreviewWidget::SinglePageView);
        QTRY_COMPARE(widget->pageCount(), 1);
        QCOMPARE(preview->printer()->resolution(), 300);

        for (QAction* action : preview->findChildren<QAction*>())
            if (action->text() == QLatin1String("Show facing pages"))
                action->trigger();
        QCOMPARE(widget->viewMode(), QPrintPreviewWidget::FacingPagesView);
        preview->reject();
        AppFixture::Flush();
        QCOMPARE(fixture.app->PrintService().PreviewPages(), 2);

        QVERIFY(fixture.Restart());
        QCOMPARE(fixture.app->PrintService().PreviewPages(), 2);
        {
            QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Tavra"));
            QCOMPARE(settings.value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);
        }
        preview = OpenPreview(fixture);
        QVERIFY(preview != nullptr);
        QCOMPARE(preview->findChild<QPrintPreviewWidget*>()->viewMode(), QPrintPreviewWidget::FacingPagesView);
        preview->reject();
        AppFixture::Flush();
    }

    // Each preview is titled after its own document and window, whatever
    // was printed or previewed before it.
    void previewTitlesNameTheirWindow()
    {
        const QString pdf = m_dir.path() + QStringLiteral("/titles.pdf");
        AppFixture fixture;
        fixture.PrintToPdf(pdf);
        const auto previewTitle = [&fixture] {
            QPrintPreviewDialog* preview = OpenPreview(fixture);
            if (preview == nullptr)
                return QStringLiteral("(no preview)");
            const QString title = preview->windowTitle();
            preview->reject();
            AppFixture::Flush();
            return title;
        };
        CChildFrame* report = fixture.Frame().ActiveChild();
        fixture.Trigger(CommandId::ViewPerformance);
        QCOMPARE(previewTitle(), QStringLiteral("Print Preview: Tavras1 - Performance"));
        fixture.prompts.printDialogAnswers = {true};
        fixture.Trigger(CommandId::FilePrint);  // the plots, named as their window

        fixture.Trigger(CommandId::FileNew);
        QCOMPARE(previewTitle(), QStringLiteral("Print Preview: Tavras2"));
        fixture.Frame().MdiArea()->setActiveSubWindow(report);
        AppFixture::Flush();
        QCOMPARE(previewTitle(), QStringLiteral("Print Preview: Tavras1"));
        fixture.Trigger(CommandId::ViewBladePlots);
        QCOMPARE(previewTitle(), QStringLiteral("Print Preview: Tavras1 - Blade"));
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // A run that never opened the preview writes no PreviewPages.
    void noPreviewNoSetting()
    {
        {
            AppFixture fixture;
        }
        QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Tavra"));
        QVERIFY(!settings.contains(QStringLiteral("Settings/PreviewPages")));
    }
};

TAVRA_UI_TEST(PrintingTest);
#include "PrintingTest.moc"
