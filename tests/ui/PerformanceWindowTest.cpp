// The performance window: opened from the View menu of a document, redrawn
// on every recompute of its document, closed by the document's rules, and
// its CSV and PNG exports with their failures.
#include "analysis/AnalysedPropeller.h"
#include "analysis/AnalysisAssumptions.h"
#include "export/CaseWarnings.h"
#include "export/PerformanceCsv.h"
#include "propeller/CaseComputability.h"
#include "tests/support/TempDir.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/InputDialogDriver.h"
#include "tests/ui/PdfInfo.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/performance/PerformancePlots.h"
#include "ui/performance/PerformanceView.h"
#include "ui/performance/SweepChart.h"
#include "ui/printing/PrintService.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using Shown = CFakePrompts::Shown;
using Answer = CUserPrompts::Answer;

// Opens the active document's performance window through its menu item.
CPerformanceView* OpenFromMenu(AppFixture& fixture)
{
    QAction* item = fixture.MenuItem(QStringLiteral("&View"), QStringLiteral("&Performance"));
    if (item == nullptr || !item->isEnabled())
        return nullptr;
    item->trigger();
    AppFixture::Flush();
    CChildFrame* active = fixture.Frame().ActiveChild();
    return active != nullptr ? dynamic_cast<CPerformanceView*>(active->ChildView()) : nullptr;
}

// What the analysis gives for the document's case, worked out apart from the window.
DesignCheck CheckOf(const CTavrinDoc& document)
{
    return CheckDesign(AnalysedDesign(document.m_case, document.m_stations, document.ValidStationCount()));
}

QList<QPointF> Points(const QXYSeries* series)
{
    return series->points();
}

}  // namespace

class PerformanceWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::string File(const char* name) const
    {
        return (m_dir.path() + QLatin1Char('/') + QLatin1String(name)).toStdString();
    }

private slots:
    void init()
    {
        AppFixture::ClearSettings();
        for (const QString& entry : QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            fs::remove_all((m_dir.path() + QLatin1Char('/') + entry).toStdString());
    }

    // "&Performance" is in the View menu of a document; it opens a child
    // window titled after the document, listed in the Window menu, showing
    // the design check and both sweeps with the design point marked.
    // Performance windows are numbered among themselves.
    void opensFromTheViewMenu()
    {
        AppFixture fixture;
        QMenu* view = fixture.Popup(QStringLiteral("&View"));
        QVERIFY(view != nullptr);
        QAction* item = nullptr;
        for (QAction* action : view->actions())
            if (action->text() == QStringLiteral("&Performance"))
                item = action;
        QVERIFY(item != nullptr);
        QCOMPARE(item->statusTip(),
                 QStringLiteral("Show how the designed propeller performs from static thrust to top speed"));

        CPerformanceView* performance = OpenFromMenu(fixture);
        QVERIFY(performance != nullptr);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras1 - Performance"}));
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - Tavras1"));
        QStringList window = AppFixture::ItemTexts(fixture.Popup(QStringLiteral("&Window")));
        QCOMPARE(window.mid(4), (QStringList{"", "&1 Tavras1", "&2 Tavras1 - Performance"}));

        // The report's commands still reach the document's report.
        QVERIFY(fixture.Frame().ActiveView() != nullptr);
        QCOMPARE(fixture.Frame().ActiveView(), fixture.Frame().ChildFrames().front()->View());

        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const DesignCheck check = CheckOf(document);
        QVERIFY(performance->Performance().Analysed());
        QCOMPARE(performance->Performance().check.thrust, check.thrust);
        const QString text = performance->CheckLabel()->text();
        QVERIFY2(text.startsWith(QStringLiteral("At the design point, 50 m/s and 400 rev/s, the blade gives ")),
                 qPrintable(text));
        QVERIFY2(text.contains(QString::asprintf("%.3f times the drag", check.thrustToDrag)), qPrintable(text));
        QVERIFY2(text.contains(QString::asprintf("%.2f N of drag", check.drag)), qPrintable(text));
        QVERIFY(!performance->RefusalLabel()->isVisible());

        // Thrust and drag against airspeed from 0 to 75 m/s; the drag line
        // is q x area; the design point sits on the thrust curve.
        const CSweepChart* speeds = performance->AirspeedChart();
        const QList<QPointF> thrust = Points(speeds->ThrustSeries());
        QCOMPARE(thrust.size(), qsizetype{31});
        QCOMPARE(thrust.front().x(), 0.0);
        QCOMPARE(thrust.back().x(), 75.0);
        QVERIFY(thrust.front().y() > 0.0);  // static thrust
        QCOMPARE(Points(speeds->DragSeries()).at(20), QPointF(50.0, check.drag));
        QCOMPARE(Points(speeds->DesignPointSeries()), QList<QPointF>{QPointF(50.0, check.thrust)});
        QCOMPARE(thrust.at(20), QPointF(50.0, check.thrust));
        QCOMPARE(Points(speeds->BalanceSeries()).size(), qsizetype{1});
        QCOMPARE(speeds->XAxis()->titleText(), QStringLiteral("Airspeed (m/s)"));
        QCOMPARE(speeds->YAxis()->titleText(), QStringLiteral("Thrust, drag (N)"));
        QCOMPARE(speeds->XAxis()->min(), 0.0);
        QCOMPARE(speeds->XAxis()->max(), 75.0);
        double largestDrag = 0.0;
        for (const SweepPoint& point : performance->Performance().airspeedSweep)
            largestDrag = std::max(largestDrag, point.aircraftDrag);
        QVERIFY(speeds->YAxis()->max() >= largestDrag);
        QVERIFY(speeds->YAxis()->min() <= 0.0);

        // Against engine speed from 200 to 600 rev/s at the design airspeed,
        // with the drag there as a level line.
        const CSweepChart* engine = performance->EngineSpeedChart();
        const QList<QPointF> engineThrust = Points(engine->ThrustSeries());
        QCOMPARE(engineThrust.size(), qsizetype{21});
        QCOMPARE(engineThrust.front().x(), 200.0);
        QCOMPARE(engineThrust.back().x(), 600.0);
        for (const QPointF& point : Points(engine->DragSeries()))
            QCOMPARE(point.y(), check.drag);
        QCOMPARE(Points(engine->DesignPointSeries()), QList<QPointF>{QPointF(400.0, check.thrust)});
        QCOMPARE(engine->XAxis()->titleText(), QStringLiteral("Engine speed (rev/s)"));
        QCOMPARE(engine->YAxis()->titleText(), QStringLiteral("Thrust, drag (N)"));

        // The assumptions, in the words of docs/analysis.md, shown until the
        // note is folded; its button's tooltip holds them too.
        QVERIFY(performance->AssumptionsLabel()->isVisible());
        for (const QString& assumptions :
             {performance->AssumptionsLabel()->text(), performance->AssumptionsToggle()->toolTip()})
            for (const std::string_view line : kAnalysisAssumptions)
                QVERIFY2(assumptions.contains(ToQString(line).toHtmlEscaped()), line.data());
        performance->AssumptionsToggle()->click();
        QVERIFY(!performance->AssumptionsLabel()->isVisible());
        performance->AssumptionsToggle()->click();
        QVERIFY(performance->AssumptionsLabel()->isVisible());

        // Side by side in a wide window; one above the other in a narrow
        // one, which scrolls rather than squeezing the charts.
        CChildFrame* frame = fixture.Frame().ActiveChild();
        frame->resize(1200, 800);
        AppFixture::Flush();
        QVERIFY(performance->Plots()->SideBySide());
        frame->resize(700, 600);
        AppFixture::Flush();
        QVERIFY(!performance->Plots()->SideBySide());
        QVERIFY(performance->AirspeedChart()->height() >= performance->AirspeedChart()->minimumHeight());
        QVERIFY(performance->EngineSpeedChart()->geometry().top() >= performance->AirspeedChart()->geometry().bottom());
        QVERIFY(performance->verticalScrollBar()->maximum() > 0);

        // New Window from a performance window: another one, the two
        // numbered among themselves, the report's title as it was.
        fixture.Trigger(CommandId::WindowNew);
        QCOMPARE(fixture.ChildTitles(),
                 (QStringList{"Tavras1", "Tavras1:1 - Performance", "Tavras1:2 - Performance"}));
        QVERIFY(dynamic_cast<CPerformanceView*>(fixture.Frame().ActiveChild()->ChildView()) != nullptr);
        fixture.Frame().MdiArea()->setActiveSubWindow(fixture.Frame().ChildFrames().front());
        fixture.Trigger(CommandId::WindowNew);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1:1", "Tavras1:1 - Performance",
                                                     "Tavras1:2 - Performance", "Tavras1:2"}));
        QVERIFY(fixture.prompts.shown.empty());
    }

    // A case inside the dialogs' ranges that cannot be flown (200 m/s at
    // 50 rev/s against 2000 cm^2 of drag): the status bar says why while its
    // document is active, and the performance window says it in place of
    // the design check and the balance of thrust and drag.
    void impossibleCaseSaysWhy()
    {
        AppFixture fixture;
        const auto enter = [&fixture](const QString& airspeed, const QString& engineSpeed, const QString& dragArea) {
            auto* dialog = qobject_cast<CAircraftDataDlg*>(input_dialogs::Open(fixture, CommandId::EditAircraftData));
            QVERIFY(dialog != nullptr);
            input_dialogs::Type(dialog->AirspeedEdit(), airspeed);
            input_dialogs::Type(dialog->EngineSpeedEdit(), engineSpeed);
            input_dialogs::Type(dialog->DragAreaEdit(), dragArea);
            input_dialogs::ClickOk(dialog);
        };
        QLabel* pane = fixture.Frame().MessagePane();
        QCOMPARE(pane->text(), QStringLiteral("Ready"));
        CPerformanceView* performance = OpenFromMenu(fixture);
        QVERIFY(performance != nullptr);
        QVERIFY(performance->Performance().checkWarning.empty());
        fixture.Frame().MdiArea()->setActiveSubWindow(fixture.Frame().ChildFrames().front());

        enter(QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("2000"));
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        QCOMPARE(document.m_case.m_airspeed, 200.0);
        const std::optional<std::string> why = WhyNotFlyableAsDesigned(document);
        QVERIFY(why.has_value());
        QVERIFY2(why->find("ideal efficiency comes out at -478.7") != std::string::npos, why->c_str());
        QCOMPARE(pane->text(), ToQString(*why));

        QCOMPARE(performance->CheckLabel()->text(), ToQString(*why));
        const QString balance = performance->Plots()->BalanceLabel()->text();
        QVERIFY2(!balance.contains(QStringLiteral("thrust equals drag")), qPrintable(balance));
        QVERIFY(performance->AirspeedChart()->BalanceSeries()->points().isEmpty());

        // Another document, of the default case, is ready; back to the first, the warning returns.
        fixture.Trigger(CommandId::FileNew);
        QCOMPARE(pane->text(), QStringLiteral("Ready"));
        fixture.Frame().MdiArea()->setActiveSubWindow(fixture.Frame().ChildFrames().front());
        AppFixture::Flush();
        QCOMPARE(pane->text(), ToQString(*why));

        // Mended, the case is ready again and the check speaks of thrust.
        enter(QStringLiteral("50"), QStringLiteral("400"), QStringLiteral("30"));
        QCOMPARE(pane->text(), QStringLiteral("Ready"));
        QVERIFY2(performance->CheckLabel()->text().startsWith(QStringLiteral("At the design point, 50 m/s")),
                 qPrintable(performance->CheckLabel()->text()));
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // Every recompute of the document analyses once more, and only then:
    // a changed case shows at once; a case the analysis refuses shows the
    // reason in place of the curves, with the exports off.
    void followsRecompute()
    {
        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        CPerformanceView* performance = OpenFromMenu(fixture);
        QVERIFY(performance != nullptr);
        const std::size_t analyses = performance->AnalysisCount();
        const QString before = performance->CheckLabel()->text();
        const QList<QPointF> thrustBefore = Points(performance->AirspeedChart()->ThrustSeries());

        // Painting does not analyse.
        performance->repaint();
        performance->RenderPlots();
        QCOMPARE(performance->AnalysisCount(), analyses);

        document.m_case.m_diameter = 0.2;
        document.m_case.m_engineSpeed = 350.0;
        document.Recompute();
        QCOMPARE(performance->AnalysisCount(), analyses + 1);
        const DesignCheck check = CheckOf(document);
        QCOMPARE(performance->Performance().check.thrust, check.thrust);
        QVERIFY(performance->CheckLabel()->text() != before);
        QVERIFY2(performance->CheckLabel()->text().contains(QStringLiteral("50 m/s and 350 rev/s")),
                 qPrintable(performance->CheckLabel()->text()));
        const QList<QPointF> thrustAfter = Points(performance->AirspeedChart()->ThrustSeries());
        QCOMPARE(thrustAfter.at(20), QPointF(50.0, check.thrust));
        QVERIFY(thrustAfter.at(0).y() != thrustBefore.at(0).y());
        QCOMPARE(Points(performance->EngineSpeedChart()->ThrustSeries()).back().x(), 525.0);

        // 800 stations: refused, with the reason.
        document.m_case.m_stationSpacing = 0.0001;
        document.Recompute();
        const std::optional<std::string> why = WhyNotComputable(document.m_case);
        QVERIFY(why.has_value());
        QVERIFY(!performance->Performance().Analysed());
        QVERIFY(performance->RefusalLabel()->isVisible());
        QCOMPARE(performance->RefusalLabel()->text(),
                 QStringLiteral("This case cannot be analysed. ") + ToQString(*why));
        QVERIFY(!performance->AirspeedChart()->isVisible());
        QVERIFY(!performance->CheckLabel()->isVisible());
        QVERIFY(!performance->ExportCsvButton()->isEnabled());
        QVERIFY(!performance->ExportPngButton()->isEnabled());
        QVERIFY(!performance->ExportCsv());
        QVERIFY(fixture.prompts.shown.empty());

        // Back to a case that can be analysed: the curves return.
        document.m_case.m_stationSpacing = 0.005;
        document.Recompute();
        QVERIFY(performance->Performance().Analysed());
        QVERIFY(performance->AirspeedChart()->isVisible());
        QVERIFY(!performance->RefusalLabel()->isVisible());
        QVERIFY(performance->ExportCsvButton()->isEnabled());
        QCOMPARE(performance->AnalysisCount(), analyses + 3);
    }

    // The performance window is one of the document's windows: closing it
    // or the report alone asks nothing while the other stays; the last one
    // of a modified document asks to save, and Cancel keeps it.
    void closesWithTheDocumentsRules()
    {
        AppFixture fixture;
        CTavrinDoc* document = fixture.Frame().ActiveDocument();
        document->Recompute();
        QVERIFY(OpenFromMenu(fixture) != nullptr);

        fixture.Frame().ActiveChild()->close();  // the performance window
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
        QVERIFY(fixture.prompts.shown.empty());

        QVERIFY(OpenFromMenu(fixture) != nullptr);
        fixture.Frame().ChildFrames().front()->close();  // the report
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1 - Performance"});
        QVERIFY(fixture.prompts.shown.empty());
        QVERIFY(fixture.app->DocManager().IsOpen(document));

        fixture.prompts.yesNoCancelAnswers = {Answer::Cancel};
        fixture.Frame().ActiveChild()->close();
        AppFixture::Flush();
        QCOMPARE(fixture.prompts.Messages(Shown::YesNoCancel), std::vector<std::string>{"Save changes to Tavras1?"});
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1 - Performance"});

        // Still followed by its document, which stays modified.
        document->m_case.m_diameter = 0.18;
        document->Recompute();
        auto* performance = dynamic_cast<CPerformanceView*>(fixture.Frame().ActiveChild()->ChildView());
        QVERIFY(performance != nullptr);
        QCOMPARE(performance->Performance().check.thrust, CheckOf(*document).thrust);

        fixture.prompts.yesNoCancelAnswers = {Answer::No};
        fixture.Frame().ActiveChild()->close();
        AppFixture::Flush();
        QVERIFY(fixture.ChildTitles().isEmpty());
        QVERIFY(fixture.app->DocManager().Documents().empty());

        // Close from the performance window closes all the document's windows, asking once.
        fixture.Trigger(CommandId::FileNew);
        fixture.Frame().ActiveDocument()->Recompute();
        QVERIFY(OpenFromMenu(fixture) != nullptr);
        fixture.prompts.Clear();
        fixture.prompts.yesNoCancelAnswers = {Answer::No};
        fixture.Trigger(CommandId::FileClose);
        QVERIFY(fixture.ChildTitles().isEmpty());
        QCOMPARE(fixture.prompts.Messages(Shown::YesNoCancel), std::vector<std::string>{"Save changes to Tavras2?"});
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // CSV: the rows of tavra-cli analyze for the case; PNG: the plots as
    // the window shows them. Both through the save dialog and the replace
    // question; a No keeps the old file.
    void exportsWriteTheirFiles()
    {
        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        document.m_case.m_diameter = 0.18;
        document.Recompute();
        CPerformanceView* performance = OpenFromMenu(fixture);
        QVERIFY(performance != nullptr);

        const std::string csvPath = File("racer.csv");
        fixture.prompts.saveAnswers = {csvPath};
        QTest::mouseClick(performance->ExportCsvButton(), Qt::LeftButton);
        QCOMPARE(fixture.prompts.shown.at(0).text, std::string("Export Performance as CSV"));
        QCOMPARE(fixture.prompts.shown.at(0).proposed, std::string("Tavras1-performance.csv"));
        QCOMPARE(fixture.prompts.shown.at(0).filters, (std::vector<std::string>{"CSV (*.csv)", "All Files (*)"}));
        const AnalysedPropeller propeller =
            AnalysedDesign(document.m_case, document.m_stations, document.ValidStationCount());
        std::vector<SweepPoint> expected = DesignAirspeedSweep(propeller, 31);
        const std::vector<SweepPoint> engine = DesignEngineSpeedSweep(propeller, 21);
        expected.insert(expected.end(), engine.begin(), engine.end());
        const std::string csv = ReadBytes(csvPath);
        QCOMPARE(csv, PerformanceCsv(expected));
        QVERIFY(csv.rfind(std::string(kPerformanceCsvHeader) + "\n", 0) == 0);
        QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), std::ptrdiff_t{1 + 31 + 21});

        const std::string pngPath = File("racer.png");
        fixture.prompts.saveAnswers = {pngPath};
        QTest::mouseClick(performance->ExportPngButton(), Qt::LeftButton);
        QCOMPARE(fixture.prompts.shown.back().text, std::string("Export Performance Plots as PNG"));
        QCOMPARE(fixture.prompts.shown.back().proposed, std::string("Tavras1-performance.png"));
        QImage image;
        QVERIFY(image.load(QString::fromStdString(pngPath), "PNG"));
        // At its own size, whatever the window's, charts side by side.
        const QImage rendered = performance->RenderPlots();
        QCOMPARE(image.size(), rendered.size());
        QCOMPARE(rendered.size() / rendered.devicePixelRatio(), CPerformancePlots::kImageSize);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 8, "the image holds the plots, not an empty area");
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());

        // An existing file: No asks again (proposing it), Cancel keeps it.
        WriteBytes(csvPath, "old bytes");
        fixture.prompts.Clear();
        fixture.prompts.saveAnswers = {csvPath, ""};
        fixture.prompts.yesNoAnswers = {false};
        QVERIFY(!performance->ExportCsv());
        QCOMPARE(fixture.prompts.Messages(Shown::YesNo),
                 std::vector<std::string>{csvPath + " already exists.\nDo you want to replace it?"});
        QCOMPARE(fixture.prompts.shown.back().proposed, csvPath);
        QCOMPARE(ReadBytes(csvPath), std::string("old bytes"));
        fixture.prompts.saveAnswers = {csvPath};
        fixture.prompts.yesNoAnswers = {true};
        QVERIFY(performance->ExportCsv());
        QCOMPARE(ReadBytes(csvPath), PerformanceCsv(expected));
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // A file that cannot be written: the file error with its full path, as
    // a failed save shows it; nothing is left behind and an existing target
    // is untouched.
    void exportFailuresAreReported()
    {
        AppFixture fixture;
        CPerformanceView* performance = OpenFromMenu(fixture);
        QVERIFY(performance != nullptr);

        const std::string missing = File("no such folder/plots.csv");
        fixture.prompts.saveAnswers = {missing};
        QVERIFY(!performance->ExportCsv());
        std::vector<std::string> errors = fixture.prompts.Messages(Shown::Error);
        QCOMPARE(errors.size(), std::size_t{1});
        QVERIFY2(errors[0].find(missing) != std::string::npos, errors[0].c_str());
        QVERIFY(!fs::exists(missing));

        // The target is a folder: replacing it fails, the folder stays as it was.
        const std::string folder = File("plots.png");
        fs::create_directory(folder);
        WriteBytes(folder + "/inside.txt", "kept");
        fixture.prompts.Clear();
        fixture.prompts.saveAnswers = {folder};
        fixture.prompts.yesNoAnswers = {true};
        QVERIFY(!performance->ExportPng());
        errors = fixture.prompts.Messages(Shown::Error);
        QCOMPARE(errors.size(), std::size_t{1});
        QVERIFY2(errors[0].find(folder) != std::string::npos, errors[0].c_str());
        QCOMPARE(ReadBytes(folder + "/inside.txt"), std::string("kept"));
        const auto entries = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(entries, QStringList{"plots.png"});  // no temporary left
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // Print from the performance window prints the plots, on one page of
    // the printer's paper; a refused case prints nothing and says why.
    void printsThePlots()
    {
        const QString pdf = m_dir.path() + QStringLiteral("/plots.pdf");
        AppFixture fixture;
        fixture.PrintToPdf(pdf, QPageLayout::Landscape);
        QVERIFY(OpenFromMenu(fixture) != nullptr);
        fixture.prompts.printDialogAnswers = {true};
        fixture.Trigger(CommandId::FilePrint);
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
        const PdfInfo info = ReadPdfInfo(pdf);
        QCOMPARE(info.pages, 1);
        QVERIFY(std::fabs(info.widthPoints - 841.9) < 1.0 && std::fabs(info.heightPoints - 595.3) < 1.0);
        QVERIFY(QFileInfo(pdf).size() > 20000);  // the plots' image, not an empty page

        QFile::remove(pdf);
        CTavrinDoc* document = fixture.Frame().ActiveDocument();
        document->m_case.m_stationSpacing = 0.0001;
        document->Recompute();
        fixture.Trigger(CommandId::FilePrint);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(fixture.prompts.Messages(Shown::PrintDialog).size(), std::size_t{1});
        QCOMPARE(fixture.prompts.Messages(Shown::Error),
                 std::vector<std::string>{"This case cannot be analysed. " + *WhyNotComputable(document->m_case)});
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // The window shows every kind of warning its CSV carries, at worst over
    // the sweeps: the default case's wide chords overlap near the hub, and
    // its tip passes Mach 0.7 at the faster engine speeds.
    void showsTheWarningsOfItsCsv()
    {
        AppFixture fixture;
        CPerformanceView* performance = OpenFromMenu(fixture);
        QVERIFY(performance != nullptr);
        QLabel* label = performance->Plots()->WarningsLabel();
        QVERIFY(label->isVisibleTo(performance));
        const QString shown = label->text();
        QVERIFY2(shown.startsWith(QStringLiteral("Read the figures with care: blades overlap near the hub")),
                 qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("tip Mach number")), qPrintable(shown));

        // Each warning of the CSV's last column, up to its figures, is in the window.
        const std::string csv = PerformanceCsvOf(performance->Performance());
        std::istringstream rows(csv);
        std::string row;
        std::getline(rows, row);  // the header
        int warned = 0;
        while (std::getline(rows, row)) {
            std::istringstream fields(row.substr(row.rfind(',') + 1));
            for (std::string warning; std::getline(fields, warning, ';');) {
                warning.erase(0, warning.find_first_not_of(' '));
                const std::string kind = warning.substr(0, warning.find_first_of("(0123456789"));
                QVERIFY2(shown.contains(ToQString(kind)), kind.c_str());
                ++warned;
            }
        }
        QVERIFY(warned > 0);
    }
};

TAVRA_UI_TEST(PerformanceWindowTest);
#include "PerformanceWindowTest.moc"
