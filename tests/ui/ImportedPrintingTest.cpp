// Print and Print Preview of an imported propeller's window: its summary,
// sections and warnings lines and the makers' charts with their measured
// points on one page, named after the window; the commands follow the
// active window.
#include "tests/support/ValidationDir.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/PdfInfo.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/imported/ImportedPropellerView.h"
#include "ui/performance/MakerChartsPanel.h"
#include "ui/printing/PrintService.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Shown = CFakePrompts::Shown;

// The maker's file of the 10x7 SF (it names its sections) with the NACA 4412
// polars, at an engine speed slow enough for the tip's Reynolds numbers to
// fall below the polars' and be warned of.
PropellerImport SlowTenBySeven(const fs::path& dir)
{
    PropellerImport import;
    import.geometryFile = (dir / "apc_10x7sf/10x7SF-PERF.PE0").string();
    import.diameter = 0.254;
    for (const fs::path& file : SortedFilesIn(dir / "polars/naca4412_Ncrit=6"))
        import.polarFiles.push_back(file.string());
    import.engineSpeed = 1000.0 / 60.0;
    return import;
}

// Pixels that differ between two pictures of one size.
int DifferentPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
    return count;
}

}  // namespace

class ImportedPrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init() { AppFixture::ClearSettings(); }

    // File > Print from the imported window, a case's window behind it: one
    // page of the printer's paper with the window's lines in its order,
    // named after the window; the measured points added since are on it.
    void printsItsLinesAndCharts()
    {
        const std::optional<fs::path> dir = ValidationDir();
        if (!dir)
            QSKIP(kNoValidationData);
        const QString pdf = m_dir.filePath(QStringLiteral("imported.pdf"));
        AppFixture fixture;
        QPrinter& printer = fixture.PrintToPdf(pdf, QPageLayout::Landscape);
        CImportedPropellerView* view = OpenImportedPropeller(fixture.Frame(), SlowTenBySeven(*dir));
        QVERIFY(view != nullptr);
        AppFixture::Flush();
        QVERIFY(!view->SectionsLabel()->isHidden());
        QVERIFY2(!view->WarningsLabel()->isHidden(), "the slow propeller's warnings");

        fixture.prompts.printDialogAnswers = {true};
        fixture.Trigger(CommandId::FilePrint);
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
        QCOMPARE(fixture.prompts.Messages(Shown::PrintDialog).size(), std::size_t{1});
        QCOMPARE(printer.docName(), QStringLiteral("10x7SF-PERF.PE0 - Performance"));
        const PdfInfo info = ReadPdfInfo(pdf);
        QCOMPARE(info.pages, 1);
        QVERIFY(std::fabs(info.widthPoints - 841.9) < 1.0 && std::fabs(info.heightPoints - 595.3) < 1.0);
        QVERIFY(QFileInfo(pdf).size() > 20000);  // the charts' image, not the lines alone

        // Compatibility form: the printed "fi" ligatures read as two letters.
        const QString text = ReadPdfPageText(pdf, 1).normalized(QString::NormalizationForm_KC).simplified();
        qsizetype last = -1;
        for (const QLabel* label : {view->SummaryLabel(), view->SectionsLabel(), view->WarningsLabel()}) {
            const qsizetype at = text.indexOf(label->text().simplified());
            QVERIFY2(at > last, qPrintable(label->text() + QStringLiteral(" | on paper: ") + text));
            last = at;
        }
        const QImage before = RenderPdfPage(pdf, 1, 40);
        QVERIFY(!before.isNull());

        // The measured runs drawn beside the analysis print with it.
        QVERIFY(view->Charts()->AddMeasuredFile((*dir / "apc_10x7sf/apcsf_10x7_kt0832_5006.txt").string()));
        QVERIFY(view->Charts()->AddMeasuredFile((*dir / "apc_10x7sf/apcsf_10x7_static_kt0827.txt").string()));
        QFile::remove(pdf);
        fixture.prompts.printDialogAnswers = {true};
        fixture.Trigger(CommandId::FilePrint);
        const QImage after = RenderPdfPage(pdf, 1, 40);
        QCOMPARE(after.size(), before.size());
        QVERIFY2(DifferentPixels(before, after) > 50, qPrintable(QString::number(DifferentPixels(before, after))));
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // Print Preview and the toolbar's Print follow the active window: the
    // imported one's preview is its page named after it, numbered as the
    // window is; back on the case's window, the case's.
    void previewAndPrintFollowTheActiveWindow()
    {
        const std::optional<fs::path> dir = ValidationDir();
        if (!dir)
            QSKIP(kNoValidationData);
        AppFixture fixture;
        QPrinter& printer = fixture.PrintToPdf(m_dir.filePath(QStringLiteral("preview.pdf")));
        QMdiSubWindow* report = fixture.Frame().MdiArea()->currentSubWindow();
        QVERIFY(OpenImportedPropeller(fixture.Frame(), SlowTenBySeven(*dir)) != nullptr);
        QVERIFY(OpenImportedPropeller(fixture.Frame(), SlowTenBySeven(*dir)) != nullptr);
        AppFixture::Flush();
        QVERIFY(fixture.Frame().Action(CommandId::FilePrint)->isEnabled());
        QVERIFY(fixture.Frame().Action(CommandId::FilePrintPreview)->isEnabled());
        QVERIFY(!fixture.Frame().Action(CommandId::FilePrintDirect)->isEnabled());
        QVERIFY(!fixture.Frame().Action(CommandId::FileExportReportPdf)->isEnabled());

        const auto preview = [&fixture] {
            fixture.Trigger(CommandId::FilePrintPreview);
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return QStringLiteral("(no preview)");
            const auto* pages = dialog->findChild<QPrintPreviewWidget*>();
            const QString seen = QStringLiteral("%1, %2 page(s)").arg(dialog->windowTitle()).arg(pages->pageCount());
            dialog->reject();
            AppFixture::Flush();
            return seen;
        };
        QCOMPARE(preview(), QStringLiteral("Print Preview: 10x7SF-PERF.PE0:2 - Performance, 1 page(s)"));

        fixture.prompts.printDialogAnswers = {true};
        fixture.Frame().Action(CommandId::FilePrint)->trigger();  // as the toolbar's button does
        QCOMPARE(printer.docName(), QStringLiteral("10x7SF-PERF.PE0:2 - Performance"));

        fixture.Frame().MdiArea()->setActiveSubWindow(report);
        AppFixture::Flush();
        QCOMPARE(preview(), QStringLiteral("Print Preview: Tavras1, 1 page(s)"));
        QVERIFY(fixture.Frame().Action(CommandId::FileExportReportPdf)->isEnabled());
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
        QVERIFY(fixture.prompts.unexpected.empty());
    }
};

TAVRA_UI_TEST(ImportedPrintingTest);
#include "ImportedPrintingTest.moc"
