// The optimum-blade window: opened from the View menu of a document, redrawn
// on every recompute, closed by the document's rules; its exports are the
// optimum blade's. And the performance window's share of it: the pitch trim
// and the optimum blade's thrust over the report blade's.
#include "analysis/AnalysedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "analysis/PerformanceSweep.h"
#include "drawing/SvgWriter.h"
#include "export/OptimumExports.h"
#include "export/PerformanceText.h"
#include "numerics/Constants.h"
#include "optimum/OptimumBlade.h"
#include "optimum/PitchTrim.h"
#include "tests/support/TempDir.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/blade/BladeView.h"
#include "ui/blade/PlanformWidget.h"
#include "ui/exports/ExportCommands.h"
#include "ui/optimum/OptimumView.h"
#include "ui/performance/PerformancePlots.h"
#include "ui/performance/PerformanceView.h"
#include "ui/performance/SweepChart.h"
#include "ui/printing/PrintService.h"
#include "ui/printing/TemplatePrinting.h"
#include "ui/shell/QtText.h"

#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Shown = CFakePrompts::Shown;
using Answer = CUserPrompts::Answer;

template <class View>
View* OpenFromMenu(AppFixture& fixture, const QString& text)
{
    QAction* item = fixture.MenuItem(QStringLiteral("&View"), text);
    if (item == nullptr || !item->isEnabled())
        return nullptr;
    item->trigger();
    AppFixture::Flush();
    CChildFrame* active = fixture.Frame().ActiveChild();
    return active != nullptr ? dynamic_cast<View*>(active->ChildView()) : nullptr;
}

COptimumView* OpenOptimum(AppFixture& fixture)
{
    return OpenFromMenu<COptimumView>(fixture, QStringLiteral("&Optimum Blade"));
}

AnalysedPropeller DesignOf(const CTavrinDoc& document)
{
    return AnalysedDesign(document.m_case, document.m_stations, document.ValidStationCount());
}

QString Text(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

std::string WithoutTimeStamps(std::string svg)
{
    for (std::size_t at = svg.find("<text class=\"time-stamp\""); at != std::string::npos;
         at = svg.find("<text class=\"time-stamp\"", at + 1))
        svg.erase(at, svg.find("</text>", at) + 7 - at);
    return svg;
}

}  // namespace

class OptimumWindowTest : public QObject {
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

    // View > Optimum Blade opens a child window of the document, listed in
    // the Window menu: both blades' stations side by side, both plotted,
    // both design checks and the trim sentence.
    void showsBothBladesSideBySide()
    {
        AppFixture fixture;
        QAction* item = fixture.MenuItem(QStringLiteral("&View"), QStringLiteral("&Optimum Blade"));
        QVERIFY(item != nullptr);
        QVERIFY(item->statusTip().startsWith(QStringLiteral("Show the optimum blade")));
        COptimumView* view = OpenOptimum(fixture);
        QVERIFY(view != nullptr);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras1 - Optimum Blade"}));
        QStringList window = AppFixture::ItemTexts(fixture.Popup(QStringLiteral("&Window")));
        QCOMPARE(window.mid(4), (QStringList{"", "&1 Tavras1", "&2 Tavras1 - Optimum Blade"}));

        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const OptimumBlade blade = DesignOptimumBlade(document.m_case);
        QVERIFY(view->Optimum().Designed());
        QCOMPARE(view->Optimum().blade.thrust, blade.thrust);

        // The checks: the report's blade pulls 3.4 times the drag, the optimum 1.000.
        const QString checks = view->CheckLabel()->text();
        QVERIFY2(checks.startsWith(QStringLiteral("The report's blade: At the design point, 50 m/s and 400 rev/s")),
                 qPrintable(checks));
        QVERIFY2(checks.contains(QStringLiteral("3.395 times the drag")), qPrintable(checks));
        QVERIFY2(checks.contains(QStringLiteral("\nThe optimum blade: At the design point")), qPrintable(checks));
        QVERIFY2(checks.contains(QStringLiteral("1.000 times the drag")), qPrintable(checks));
        QCOMPARE(view->TrimLabel()->text(), ToQString(PitchTrimSentence(TrimPitch(DesignOf(document)))));
        QVERIFY(view->TrimLabel()->text().startsWith(QStringLiteral("Set every station 4.9 deg flatter")));

        // One row per station, the two blades at the same radius.
        QTableWidget* table = view->Table();
        QCOMPARE(table->rowCount(), static_cast<int>(document.ValidStationCount()));
        QCOMPARE(table->columnCount(), static_cast<int>(COptimumView::kColumnCount));
        QCOMPARE(Text(table, 0, COptimumView::Radius), QStringLiteral("10.00"));
        QCOMPARE(Text(table, 0, COptimumView::ReportChord), QStringLiteral("59.21"));
        QCOMPARE(Text(table, 0, COptimumView::OptimumChord), QStringLiteral("3.02"));
        QCOMPARE(Text(table, 0, COptimumView::OptimumBladeAngle), QStringLiteral("66.50"));
        QCOMPARE(Text(table, 0, COptimumView::OptimumReynolds), QStringLiteral("10203"));
        const int tip = table->rowCount() - 1;
        QCOMPARE(Text(table, tip, COptimumView::Radius), QStringLiteral("85.00"));
        QCOMPARE(Text(table, tip, COptimumView::OptimumChord), QStringLiteral("0.00"));

        // The plots: each blade a series, told apart by colour and line style, named in the legend.
        for (QChart* chart : {view->ChordChart(), view->BladeAngleChart()}) {
            QVERIFY(chart->legend()->isVisible());
            QStringList names;
            for (QLegendMarker* marker : chart->legend()->markers())
                names << marker->label();
            QCOMPARE(names, (QStringList{"Report's blade", "Optimum blade"}));
        }
        for (const auto& [report, optimum] :
             {std::pair{view->ReportChordSeries(), view->OptimumChordSeries()},
              std::pair{view->ReportBladeAngleSeries(), view->OptimumBladeAngleSeries()}}) {
            QVERIFY(report->pen().color() != optimum->pen().color());
            QVERIFY(report->pen().style() != optimum->pen().style());
            QCOMPARE(report->count(), static_cast<int>(document.ValidStationCount()));
            QCOMPARE(optimum->count(), static_cast<int>(blade.stations.size()));
        }
        QCOMPARE(view->OptimumChordSeries()->at(3), QPointF(25.0, blade.stations[3].chord * 1000.0));
        QCOMPARE(view->OptimumBladeAngleSeries()->at(3).y(), blade.stations[3].bladeAngle * kDegreesPerRadian);
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // Every recompute of the document reaches the window; a case without an
    // optimum blade says why and offers nothing to export or print.
    void followsEveryRecompute()
    {
        AppFixture fixture;
        COptimumView* view = OpenOptimum(fixture);
        QVERIFY(view != nullptr);
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const std::size_t before = view->RecomputeCount();
        const double chordBefore = view->OptimumChordSeries()->at(3).y();

        document.m_case.m_dragArea = 0.004;
        document.Recompute();
        QCOMPARE(view->RecomputeCount(), before + 1);
        QCOMPARE(view->Optimum().blade.thrust, DesignOptimumBlade(document.m_case).thrust);
        QVERIFY(view->OptimumChordSeries()->at(3).y() > chordBefore);  // more drag, wider blade

        document.m_case.m_effectiveAoa = -2.0 * kRadiansPerDegree;
        document.m_case.m_anglesInDegrees = false;
        document.Recompute();
        QVERIFY(!view->Optimum().Designed());
        QVERIFY2(view->CheckLabel()->text().contains(QStringLiteral("The optimum blade: An angle above zero lift of -2 deg")),
                 qPrintable(view->CheckLabel()->text()));
        QCOMPARE(view->OptimumChordSeries()->count(), 0);
        QCOMPARE(Text(view->Table(), 0, COptimumView::OptimumChord), QString());
        QVERIFY(!view->ExportCsvButton()->isEnabled());
        QVERIFY(!view->OnFilePrint());
        QCOMPARE(fixture.prompts.Messages(Shown::Error).size(), std::size_t{1});
        QVERIFY(fixture.prompts.Messages(Shown::Error)[0].rfind("This case has no optimum blade. An angle", 0) == 0);

        document.m_case.m_effectiveAoa = 7.0 * kRadiansPerDegree;
        document.Recompute();
        QVERIFY(view->Optimum().Designed());
        QVERIFY(view->ExportCsvButton()->isEnabled());
    }

    // One of the document's windows: closing it asks nothing while another
    // stays; the last one of a modified document asks to save.
    void closesWithTheDocumentsRules()
    {
        AppFixture fixture;
        CTavrinDoc* document = fixture.Frame().ActiveDocument();
        document->Recompute();
        QVERIFY(OpenOptimum(fixture) != nullptr);
        fixture.Frame().ActiveChild()->close();
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
        QVERIFY(fixture.prompts.shown.empty());

        QVERIFY(OpenOptimum(fixture) != nullptr);
        fixture.Frame().ChildFrames().front()->close();  // the report
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1 - Optimum Blade"});
        QVERIFY(fixture.prompts.shown.empty());

        fixture.prompts.yesNoCancelAnswers = {Answer::Cancel};
        fixture.Frame().ActiveChild()->close();
        AppFixture::Flush();
        QCOMPARE(fixture.prompts.Messages(Shown::YesNoCancel), std::vector<std::string>{"Save changes to Tavras1?"});
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1 - Optimum Blade"});

        // New Window from it opens a second optimum window; they are numbered.
        fixture.Trigger(CommandId::WindowNew);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1:1 - Optimum Blade", "Tavras1:2 - Optimum Blade"}));

        fixture.prompts.yesNoCancelAnswers = {Answer::No};
        fixture.Trigger(CommandId::FileClose);
        QVERIFY(fixture.ChildTitles().isEmpty());
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // Its exports are the optimum blade's: the CSV of tavra-cli optimum, the
    // template drawn from its stations; the File menu offers the same.
    void exportsTheOptimumBlade()
    {
        AppFixture fixture;
        COptimumView* view = OpenOptimum(fixture);
        QVERIFY(view != nullptr);
        const CTavrinDoc& document = *fixture.Frame().ActiveDocument();

        const std::string csv = File("optimum.csv");
        fixture.prompts.saveAnswers = {csv};
        QTest::mouseClick(view->ExportCsvButton(), Qt::LeftButton);
        QCOMPARE(fixture.prompts.shown.at(0).text, std::string("Export Optimum Blade (CSV)"));
        QCOMPARE(fixture.prompts.shown.at(0).proposed, std::string("Tavras1-optimum.csv"));
        QCOMPARE(ReadBytes(csv), OptimumCsv(DesignOptimumBlade(document.m_case)));

        const std::string svg = File("optimum.svg");
        fixture.prompts.saveAnswers = {svg};
        QTest::mouseClick(view->ExportSvgButton(), Qt::LeftButton);
        const QPageLayout layout = fixture.app->PrintService().Printer().pageLayout();
        QCOMPARE(WithoutTimeStamps(ReadBytes(svg)),
                 WithoutTimeStamps(DrawingToSvg(OptimumTemplateForPaper(document, layout))));
        QVERIFY(WithoutTimeStamps(ReadBytes(svg)) !=
                WithoutTimeStamps(DrawingToSvg(BuildTemplateForPaper(document, layout))));

        const std::string pdf = File("optimum.pdf");
        fixture.prompts.saveAnswers = {pdf};
        fixture.Trigger(CommandId::FileExportOptimumTemplatePdf);
        QCOMPARE(fixture.prompts.shown.back().proposed, std::string("Tavras1-optimum-template.pdf"));
        QVERIFY(ReadBytes(pdf).rfind("%PDF-", 0) == 0);
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());

        // A case without one: the File menu's export says why and writes nothing.
        fixture.Frame().ActiveDocument()->m_case.m_dragArea = 0.0;
        fixture.Frame().ActiveDocument()->Recompute();
        const std::string none = File("none.csv");
        fixture.prompts.saveAnswers = {none};
        fixture.Trigger(CommandId::FileExportOptimumCsv);
        const std::vector<std::string> errors = fixture.prompts.Messages(Shown::Error);
        QCOMPARE(errors.size(), std::size_t{1});
        QVERIFY2(errors[0].find("no drag to overcome") != std::string::npos, errors[0].c_str());
        QVERIFY(!fs::exists(none));
    }

    // The blade window shows and prints either blade: its choice of blade
    // switches the plots and the planform to the optimum blade and back, and
    // follows the recomputes.
    void bladeWindowTakesEitherBlade()
    {
        AppFixture fixture;
        CBladeView* view = OpenFromMenu<CBladeView>(fixture, QStringLiteral("&Blade Plots"));
        QVERIFY(view != nullptr);
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        QCOMPARE(view->ShownBlade(), CBladeView::Blade::Report);
        QCOMPARE(view->BladeChoice()->count(), 2);
        const QList<QPointF> reportChords = view->Series(CBladeView::Chord)->points();

        view->BladeChoice()->setCurrentIndex(1);
        QCOMPARE(view->ShownBlade(), CBladeView::Blade::Optimum);
        const OptimumBlade blade = DesignOptimumBlade(document.m_case);
        const QList<QPointF> chords = view->Series(CBladeView::Chord)->points();
        QCOMPARE(chords.size(), static_cast<qsizetype>(blade.stations.size()));
        QCOMPARE(chords.at(3), QPointF(25.0, blade.stations[3].chord * 1000.0));
        QCOMPARE(view->Series(CBladeView::BladeAngle)->at(3).y(), blade.stations[3].bladeAngle * kDegreesPerRadian);
        QVERIFY(view->Series(CBladeView::Efficiency)->points().isEmpty());
        QCOMPARE(view->Planform()->Stations().size(), blade.stations.size());

        document.m_case.m_dragArea = 0.004;
        document.Recompute();
        QCOMPARE(view->Series(CBladeView::Chord)->at(3).y(),
                 DesignOptimumBlade(document.m_case).stations[3].chord * 1000.0);

        view->ShowBlade(CBladeView::Blade::Report);
        QCOMPARE(view->BladeChoice()->currentIndex(), 0);
        QCOMPARE(view->Series(CBladeView::Chord)->count(), reportChords.size());
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // The performance window states the trim under its design check and
    // draws the optimum blade's thrust over the report blade's, meeting the
    // drag at the design point.
    void performanceWindowShowsTheTrimAndTheOptimumThrust()
    {
        AppFixture fixture;
        CPerformanceView* performance = OpenFromMenu<CPerformanceView>(fixture, QStringLiteral("&Performance"));
        QVERIFY(performance != nullptr);
        const CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const QString trim = performance->Plots()->TrimLabel()->text();
        QCOMPARE(trim, ToQString(PitchTrimSentence(TrimPitch(DesignOf(document)))));

        const CSweepChart* chart = performance->AirspeedChart();
        QCOMPARE(chart->OptimumThrustSeries()->name(), QStringLiteral("Thrust, optimum blade"));
        QVERIFY(chart->OptimumThrustSeries()->pen().style() != chart->ThrustSeries()->pen().style());
        const QList<QPointF> optimum = chart->OptimumThrustSeries()->points();
        QCOMPARE(optimum.size(), chart->ThrustSeries()->points().size());
        // 31 points from 0 to 75 m/s: the 21st is the design airspeed.
        QCOMPARE(optimum.at(20).x(), 50.0);
        const double drag = AircraftDrag(DesignOf(document), 50.0);
        QVERIFY(std::fabs(optimum.at(20).y() - drag) < 0.005 * drag);
        QVERIFY(chart->ThrustSeries()->points().at(20).y() > 3.0 * drag);
        QCOMPARE(performance->EngineSpeedChart()->OptimumThrustSeries()->points().size(),
                 performance->EngineSpeedChart()->ThrustSeries()->points().size());

        // Without an optimum blade the overlay goes; the report blade's curves stay.
        fixture.Frame().ActiveDocument()->m_case.m_dragArea = 0.0;
        fixture.Frame().ActiveDocument()->Recompute();
        QVERIFY(performance->AirspeedChart()->OptimumThrustSeries()->points().isEmpty());
        QVERIFY(!performance->AirspeedChart()->ThrustSeries()->points().isEmpty());
    }
};

TAVRA_UI_TEST(OptimumWindowTest);
#include "OptimumWindowTest.moc"
