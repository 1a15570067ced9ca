// The File menu's four exports through the save dialog: what each file
// holds, the names proposed, the replace question, and the failures, which
// leave an old file as it was.
#include "drawing/SvgWriter.h"
#include "export/StationCsv.h"
#include "tests/drawing/SvgScan.h"
#include "tests/support/TempDir.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/PdfInfo.h"
#include "tests/ui/UiTestRegistry.h"
#include "text/Refusal.h"
#include "ui/exports/ExportCommands.h"
#include "ui/printing/TemplatePrinting.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace {

using Shown = CFakePrompts::Shown;

struct ExportCase {
    CommandId command;
    const char* title;
    const char* filter;
    const char* proposed;  // for the new document "Tavras1"
};

const ExportCase kExports[] = {
    {CommandId::FileExportStationsCsv, "Export Stations (CSV)", "CSV (*.csv)", "Tavras1.csv"},
    {CommandId::FileExportReportPdf, "Export Report (PDF)", "PDF (*.pdf)", "Tavras1-report.pdf"},
    {CommandId::FileExportTemplatePdf, "Export Blade Template (PDF)", "PDF (*.pdf)", "Tavras1-template.pdf"},
    {CommandId::FileExportTemplateSvg, "Export Blade Template (SVG)", "SVG (*.svg)", "Tavras1-template.svg"},
};

}  // namespace

class ExportCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::string File(const char* name) const { return m_dir.filePath(QLatin1String(name)).toStdString(); }

    static void UseA4(AppFixture& fixture)
    {
        QPrinter& printer = fixture.app->PrintService().Printer();
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
    }

private slots:
    void init() { AppFixture::ClearSettings(); }

    // Each export asks with its own title and file type, proposing the
    // document's name, and writes what the rest of the program makes: the
    // CSV of tavra-cli, the template as the SVG writer draws it for the
    // printer's paper, the template and the report page as PDF at full size.
    void eachExportWritesItsFile()
    {
        AppFixture fixture;
        UseA4(fixture);
        fixture.Trigger(CommandId::ViewBladePlots);  // the exports work from the blade window too
        CTavrinDoc* document = fixture.app->DocManager().Documents().front();
        document->m_case.m_diameter = 0.5;
        document->Recompute();
        const QPageLayout layout = fixture.app->PrintService().Printer().pageLayout();
        const std::size_t templatePages = BuildTemplateForPaper(*document, layout).pages.size();
        QVERIFY(templatePages > 2);

        const char* names[] = {"s.csv", "r.pdf", "t.pdf", "t.svg"};
        for (std::size_t i = 0; i < std::size(kExports); ++i) {
            const ExportCase& e = kExports[i];
            fixture.prompts.Clear();
            fixture.prompts.saveAnswers = {File(names[i])};
            fixture.Trigger(e.command);
            QCOMPARE(fixture.prompts.shown.size(), std::size_t{1});
            const Shown& dialog = fixture.prompts.shown.front();
            QCOMPARE(dialog.kind, Shown::SaveDialog);
            QCOMPARE(dialog.text, std::string(e.title));
            QCOMPARE(dialog.proposed, std::string(e.proposed));
            QCOMPARE(dialog.filters, (std::vector<std::string>{e.filter, "All Files (*)"}));
        }
        QCOMPARE(ReadBytes(File("s.csv")), StationCsv(*document));
        const PdfInfo report = ReadPdfInfo(m_dir.filePath(QStringLiteral("r.pdf")));
        QCOMPARE(report.pages, 2);  // 50 stations go on over a second page
        const PdfInfo pages = ReadPdfInfo(m_dir.filePath(QStringLiteral("t.pdf")));
        QCOMPARE(pages.pages, static_cast<int>(templatePages));
        // A4 to the nearest point, so the printer prints it at 100 %.
        QVERIFY(std::fabs(pages.widthPoints - 595.3) < 1.0 && std::fabs(pages.heightPoints - 841.9) < 1.0);
        const std::string svg = ReadBytes(File("t.svg"));
        QCOMPARE(svg, DrawingToSvg(BuildTemplateForPaper(*document, layout)));
        const SvgDocument scanned = ScanSvg(svg);
        QCOMPARE(scanned.pages.size(), templatePages);
        QCOMPARE(SvgNumber(scanned.pages.front().attributes.at("width")), 210.0);
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // Landscape paper in the printer's setup: the template is laid out for
    // it, in both of its exports.
    void templateFollowsThePrintersPaper()
    {
        AppFixture fixture;
        UseA4(fixture);
        fixture.app->PrintService().Printer().setPageOrientation(QPageLayout::Landscape);
        fixture.prompts.saveAnswers = {File("wide.svg"), File("wide.pdf")};
        fixture.Trigger(CommandId::FileExportTemplateSvg);
        fixture.Trigger(CommandId::FileExportTemplatePdf);
        const SvgDocument scanned = ScanSvg(ReadBytes(File("wide.svg")));
        QCOMPARE(SvgNumber(scanned.pages.front().attributes.at("width")), 297.0);
        QCOMPARE(SvgNumber(scanned.pages.front().attributes.at("height")), 210.0);
        const PdfInfo info = ReadPdfInfo(m_dir.filePath(QStringLiteral("wide.pdf")));
        QCOMPARE(info.pages, static_cast<int>(scanned.pages.size()));
        QVERIFY(std::fabs(info.widthPoints - 841.9) < 1.0 && std::fabs(info.heightPoints - 595.3) < 1.0);
    }

    // A saved document proposes names beside its case file.
    void namesFollowTheCaseFile()
    {
        AppFixture fixture;
        fixture.prompts.saveAnswers = {File("racer.tvr")};
        fixture.Trigger(CommandId::FileSaveAs);
        QCOMPARE(ProposedExportName(*fixture.Frame().ActiveDocument(), "-template.svg"), File("racer-template.svg"));
        fixture.prompts.Clear();
        fixture.Trigger(CommandId::FileExportStationsCsv);  // Cancel: no answer scripted
        QCOMPARE(fixture.prompts.shown.front().proposed, File("racer.csv"));
    }

    // An existing file is replaced only on Yes; No asks for another name;
    // Cancel writes nothing.
    void replaceQuestionAndCancel()
    {
        AppFixture fixture;
        const std::string existing = File("old.csv");
        WriteBytes(existing, "old");
        fixture.prompts.saveAnswers = {existing, File("new.csv")};
        fixture.prompts.yesNoAnswers = {false};
        fixture.Trigger(CommandId::FileExportStationsCsv);
        QCOMPARE(fixture.prompts.Messages(Shown::YesNo),
                 std::vector<std::string>{existing + " already exists.\nDo you want to replace it?"});
        QCOMPARE(fixture.prompts.shown.back().proposed, existing);  // asked again from there
        QCOMPARE(ReadBytes(existing), std::string("old"));
        QCOMPARE(ReadBytes(File("new.csv")), StationCsv(*fixture.Frame().ActiveDocument()));

        fixture.prompts.Clear();
        fixture.prompts.saveAnswers = {existing};
        fixture.prompts.yesNoAnswers = {true};
        fixture.Trigger(CommandId::FileExportStationsCsv);
        QCOMPARE(ReadBytes(existing), StationCsv(*fixture.Frame().ActiveDocument()));

        fixture.prompts.Clear();
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        fixture.prompts.saveAnswers = {""};
        fixture.Trigger(CommandId::FileExportTemplateSvg);
        QCOMPARE(fixture.prompts.shown.size(), std::size_t{1});
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    }

    // A file that cannot be written: the file-error message naming it, as
    // Save shows it, for every export; a template that cannot be drawn: its
    // reason. An old file stays as it was.
    void failuresAreReported()
    {
        AppFixture fixture;
        const std::string missing = File("no/such/folder/x.out");
        // The message of a failed Save of the same file.
        fixture.prompts.saveAnswers = {missing};
        fixture.Trigger(CommandId::FileSaveAs);
        const std::vector<std::string> saveMessage = fixture.prompts.Messages(Shown::Error);
        QCOMPARE(saveMessage, std::vector<std::string>{missing + " was not found."});
        for (const ExportCase& e : kExports) {
            fixture.prompts.Clear();
            fixture.prompts.saveAnswers = {missing};
            fixture.Trigger(e.command);
            QCOMPARE(fixture.prompts.Messages(Shown::Error), saveMessage);
        }

        const std::string kept = File("kept.svg");
        WriteBytes(kept, "old");
        CTavrinDoc* document = fixture.Frame().ActiveDocument();
        document->m_case.m_diameter = 100.0;
        document->m_case.m_stationSpacing = 5.0;
        document->Recompute();
        fixture.prompts.Clear();
        fixture.prompts.saveAnswers = {kept};
        fixture.prompts.yesNoAnswers = {true};
        fixture.Trigger(CommandId::FileExportTemplateSvg);
        QCOMPARE(fixture.prompts.Messages(Shown::Error),
                 std::vector<std::string>{"The blade template would need more than 100 pages; it is not drawn."});
        QCOMPARE(ReadBytes(kept), std::string("old"));
    }

    // What cannot be made is refused in its own words; a fault inside Tavra
    // is shown as Tavra's failure, never as a verdict on the case. Neither
    // writes the file.
    void refusalsAndFaultsAreShownAsWhatTheyAre()
    {
        AppFixture fixture;
        const struct {
            std::function<std::string()> bytes;
            const char* shown;
        } kCases[] = {
            {[]() -> std::string { throw Refusal("The case has no optimum blade."); },
             "The case has no optimum blade."},
            {[]() -> std::string { throw std::out_of_range("vector::_M_range_check"); },
             "Tavra failed: vector::_M_range_check"},
        };
        for (const auto& c : kCases) {
            fixture.prompts.Clear();
            fixture.prompts.saveAnswers = {File("never.out")};
            QVERIFY(!ExportToFile(fixture.Frame().window(), fixture.prompts, "Export", "Any (*)", "x.out", c.bytes));
            QCOMPARE(fixture.prompts.Messages(Shown::Error), std::vector<std::string>{c.shown});
            QVERIFY(!QFileInfo::exists(QString::fromStdString(File("never.out"))));
        }
    }
};

TAVRA_UI_TEST(ExportCommandsTest);
#include "ExportCommandsTest.moc"
