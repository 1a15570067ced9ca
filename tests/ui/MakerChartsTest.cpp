// The makers' charts of a performance window: CT, CP and efficiency against
// the advance ratio and the static thrust and power, measured files drawn
// beside the analysis, kept through a recompute, refused with their reason
// when malformed, and the charts' exports.
#include "analysis/MakerCharts.h"
#include "export/MakerChartsText.h"
#include "tests/support/TempDir.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/performance/CoefficientChart.h"
#include "ui/performance/MakerChartsPanel.h"
#include "ui/performance/PerformancePlots.h"
#include "ui/performance/PerformanceView.h"
#include "ui/performance/SweepChart.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <array>
#include <cmath>
#include <set>

namespace {

using Shown = CFakePrompts::Shown;

CPerformanceView* OpenPerformance(AppFixture& fixture)
{
    fixture.Trigger(CommandId::ViewPerformance);
    AppFixture::Flush();
    CChildFrame* active = fixture.Frame().ActiveChild();
    return active != nullptr ? dynamic_cast<CPerformanceView*>(active->ChildView()) : nullptr;
}

// Two runs' worth of a wind-tunnel file, and a static file, in the database's formats.
constexpr const char* kRun = "  J       CT       CP       eta\n0.144  0.1389  0.0726  0.276\r\n0.300  0.1000  0.0600  0.500\n";
constexpr const char* kStatic = "RPM      CT       CP\n12000  0.1400  0.0700\n18000  0.1420  0.0710\n";

// The texts a chart's legend shows, as drawn: cut short, down to nothing,
// where its row has no room for them.
QStringList ShownLegendTexts(QChartView& view)
{
    QStringList texts;
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible() &&
                                                                   view.chart()->legend()->isAncestorOf(text))
            texts << text->toPlainText();
    return texts;
}

QStringList SeriesNames(QChartView& view)
{
    QStringList names;
    for (const QAbstractSeries* series : view.chart()->series())
        names << series->name();
    return names;
}

}  // namespace

class MakerChartsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::string File(const char* name) const
    {
        return (m_dir.path() + QLatin1Char('/') + QLatin1String(name)).toStdString();
    }

private slots:
    void init() { AppFixture::ClearSettings(); }

    // The analysis's curves: CT and CP from rest to past zero thrust at the
    // design engine speed, the efficiency where the blade pulls, the static
    // figures from a quarter to 1.5 times the design engine speed in rev/min.
    void showsTheAnalysis()
    {
        AppFixture fixture;
        CPerformanceView* performance = OpenPerformance(fixture);
        QVERIFY(performance != nullptr);
        const MakerCharts& charts = performance->Performance().makerCharts;
        CMakerChartsPlots* plots = performance->MakerCharts()->Plots();
        QCOMPARE(plots->Heading()->text(), QStringLiteral("CT, CP and efficiency at 24000 rev/min"));

        const QList<QPointF> ct = plots->ThrustCoefficientChart()->AnalysisSeries()->points();
        QCOMPARE(ct.size(), qsizetype(kAdvanceRatioChartPoints));
        QCOMPARE(ct.front(), QPointF(0.0, charts.advanceRatioSweep.front().performance.thrustCoefficient));
        QVERIFY(ct.back().y() < 0.0);
        const QList<QPointF> eta = plots->EfficiencyChart()->AnalysisSeries()->points();
        QVERIFY(!eta.isEmpty() && eta.size() < ct.size());
        for (const QPointF& p : eta)
            QVERIFY(p.y() >= 0.0 && p.y() < 1.0);
        const QList<QPointF> thrust = plots->StaticThrustChart()->AnalysisSeries()->points();
        QCOMPARE(thrust.size(), qsizetype(kStaticChartPoints));
        QCOMPARE(thrust.front().x(), 6000.0);
        QCOMPARE(thrust.back().x(), 36000.0);
        QCOMPARE(thrust.back().y(), charts.staticSweep.back().performance.thrust);
        QVERIFY(plots->StaticPowerChart()->MeasuredSeries().empty());
        QVERIFY(!performance->MakerCharts()->ClearMeasuredButton()->isEnabled());
    }

    // A run goes on the coefficient charts, a static file on the static ones
    // (its coefficients turned into N and W with the case's air); both stay
    // through a recompute until cleared.
    void drawsMeasuredFilesBesideTheAnalysis()
    {
        AppFixture fixture;
        CPerformanceView* performance = OpenPerformance(fixture);
        QVERIFY(performance != nullptr);
        CMakerChartsPanel* panel = performance->MakerCharts();
        const std::string run = File("prop_kt0829_4011.txt");
        const std::string still = File("prop_static_kt0827.txt");
        WriteBytes(run, kRun);
        WriteBytes(still, kStatic);
        fixture.prompts.openAnswers = {run, still};
        QTest::mouseClick(panel->AddMeasuredButton(), Qt::LeftButton);
        QTest::mouseClick(panel->AddMeasuredButton(), Qt::LeftButton);
        QCOMPARE(fixture.prompts.shown.front().text, std::string("Add Measured Data"));
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());

        CMakerChartsPlots* plots = panel->Plots();
        QCOMPARE(plots->ThrustCoefficientChart()->MeasuredSeries().size(), std::size_t{1});
        const QScatterSeries* ct = plots->ThrustCoefficientChart()->MeasuredSeries().front();
        QCOMPARE(ct->name(), QStringLiteral("4011 rpm"));
        QCOMPARE(plots->Heading()->text(),
                 QStringLiteral("CT, CP and efficiency at 24000 rev/min; points: wind-tunnel measurements"));
        QCOMPARE(plots->StaticThrustChart()->MeasuredSeries().front()->name(), QStringLiteral("measured"));
        QCOMPARE(ct->points(), (QList<QPointF>{{0.144, 0.1389}, {0.300, 0.1000}}));
        QCOMPARE(plots->EfficiencyChart()->MeasuredSeries().front()->points().back(), QPointF(0.300, 0.500));
        QCOMPARE(plots->StaticThrustChart()->MeasuredSeries().size(), std::size_t{1});
        const QScatterSeries* thrust = plots->StaticThrustChart()->MeasuredSeries().front();
        const CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const double rho = performance->Performance().density;
        const double n = 12000.0 / 60.0;
        QCOMPARE(rho, document.m_case.m_density);
        QCOMPARE(thrust->points().front().x(), 12000.0);
        QVERIFY(std::fabs(thrust->points().front().y() - 0.14 * rho * n * n * std::pow(0.17, 4.0)) < 1e-9);

        fixture.Frame().ActiveDocument()->Recompute();
        QCOMPARE(plots->ThrustCoefficientChart()->MeasuredSeries().size(), std::size_t{1});
        QVERIFY(panel->ClearMeasuredButton()->isEnabled());
        QTest::mouseClick(panel->ClearMeasuredButton(), Qt::LeftButton);
        QVERIFY(plots->ThrustCoefficientChart()->MeasuredSeries().empty());
        QVERIFY(plots->StaticThrustChart()->MeasuredSeries().empty());
    }

    // Every run of a propeller's tests chosen at once in one open dialog:
    // each keeps a marker of its own, and every legend of the window, the
    // sweeps' too, shows its texts in full at the window's own size and in a
    // narrower one.
    void tellsManyRunsApart()
    {
        AppFixture fixture;
        CPerformanceView* performance = OpenPerformance(fixture);
        QVERIFY(performance != nullptr);
        std::string chosen;
        for (int rpm = 3000; rpm <= 6000; rpm += 500) {
            const std::string run = File(("prop_kt08_" + std::to_string(rpm) + ".txt").c_str());
            WriteBytes(run, kRun);
            chosen += run + "\n";
        }
        const std::string still = File("prop_static_kt0827.txt");
        WriteBytes(still, kStatic);
        fixture.prompts.openAnswers = {chosen + still};
        QTest::mouseClick(performance->MakerCharts()->AddMeasuredButton(), Qt::LeftButton);
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
        QCOMPARE(performance->MakerCharts()->Shown().measured.size(), std::size_t{8});
        CMakerChartsPlots* plots = performance->MakerCharts()->Plots();

        const std::vector<QScatterSeries*>& runs = plots->ThrustCoefficientChart()->MeasuredSeries();
        QCOMPARE(runs.size(), std::size_t{7});
        std::set<std::pair<QRgb, int>> markers;
        for (const QScatterSeries* run : runs)
            markers.insert({run->color().rgb(), static_cast<int>(run->markerShape())});
        QCOMPARE(markers.size(), runs.size());

        fixture.Frame().resize(1400, 1000);
        CChildFrame* frame = fixture.Frame().ActiveChild();
        for (const QSize size : {frame->sizeHint(), QSize(760, 700)}) {
            frame->resize(size);
            AppFixture::Flush();
            const std::array<QChartView*, 5> charts = {
                performance->AirspeedChart(), performance->EngineSpeedChart(), plots->ThrustCoefficientChart(),
                plots->EfficiencyChart(), plots->StaticThrustChart()};
            for (QChartView* chart : charts) {
                QStringList shown = ShownLegendTexts(*chart);
                QStringList names = SeriesNames(*chart);
                shown.sort();
                names.sort();
                QVERIFY2(shown == names, qPrintable(QStringLiteral("%1 at %2 px: %3")
                                                        .arg(chart->chart()->title())
                                                        .arg(chart->width())
                                                        .arg(shown.join('|'))));
            }
        }

        // The exported picture's sweeps, laid out as the export lays them.
        CPerformancePlots picture;
        picture.setAttribute(Qt::WA_DontShowOnScreen);
        picture.Show(performance->Performance());
        picture.resize(CPerformancePlots::kImageSize);
        picture.show();
        AppFixture::Flush();
        for (QChartView* chart : {static_cast<QChartView*>(picture.AirspeedChart()),
                                  static_cast<QChartView*>(picture.EngineSpeedChart())}) {
            QStringList shown = ShownLegendTexts(*chart);
            QStringList names = SeriesNames(*chart);
            shown.sort();
            names.sort();
            QVERIFY2(shown == names, qPrintable(shown.join('|')));
        }
    }

    // A propeller turning at 10000 rev/min puts five figures under the static
    // charts' ticks: the axes take fewer ticks rather than cut their labels,
    // and take six again where the window is wide.
    void labelsTheAxesInFull()
    {
        AppFixture fixture;
        CPerformanceView* performance = OpenPerformance(fixture);
        QVERIFY(performance != nullptr);
        fixture.Frame().ActiveDocument()->m_case.m_engineSpeed = 10000.0 / 60.0;
        fixture.Frame().ActiveDocument()->Recompute();
        fixture.Frame().resize(1400, 1000);
        CChildFrame* frame = fixture.Frame().ActiveChild();
        CMakerChartsPlots* plots = performance->MakerCharts()->Plots();
        for (const QSize size : {frame->sizeHint(), QSize(760, 700), QSize(1380, 900)}) {
            frame->resize(size);
            AppFixture::Flush();
            for (CCoefficientChart* chart : {plots->ThrustCoefficientChart(), plots->StaticThrustChart(),
                                             plots->StaticPowerChart()})
                for (QGraphicsItem* item : chart->scene()->items())
                    if (const auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible())
                        QVERIFY2(!text->toPlainText().endsWith(QStringLiteral("...")),
                                 qPrintable(QStringLiteral("%1 at %2 px: %3")
                                                .arg(chart->chart()->title())
                                                .arg(chart->width())
                                                .arg(text->toPlainText())));
        }
        const QValueAxis* rpm = plots->StaticThrustChart()->XAxis();
        QCOMPARE(rpm->max(), 15000.0);
        QCOMPARE(rpm->tickInterval(), 2500.0);  // the wide window's six steps
    }

    // A file that is not a wind-tunnel file is named with its line and fault,
    // and nothing of it is drawn.
    void refusesAMalformedFile()
    {
        AppFixture fixture;
        CPerformanceView* performance = OpenPerformance(fixture);
        QVERIFY(performance != nullptr);
        const std::string bad = File("bad_5000.txt");
        WriteBytes(bad, "J CT CP eta\n0.1 0.2 x 0.3\n");
        QVERIFY(!performance->MakerCharts()->AddMeasuredFile(bad));
        QCOMPARE(fixture.prompts.Messages(Shown::Error).size(), std::size_t{1});
        const std::string message = fixture.prompts.Messages(Shown::Error).front();
        QVERIFY2(message.rfind(bad + ", line 2: ", 0) == 0, message.c_str());
        QVERIFY(performance->MakerCharts()->Shown().measured.empty());
        QVERIFY(performance->MakerCharts()->Plots()->ThrustCoefficientChart()->MeasuredSeries().empty());
    }

    // The charts' CSV is the analysis's points as the command line writes
    // them; the PNG is drawn at its own size.
    void exportsTheCharts()
    {
        AppFixture fixture;
        CPerformanceView* performance = OpenPerformance(fixture);
        QVERIFY(performance != nullptr);
        const std::string csv = File("charts.csv");
        const std::string png = File("charts.png");
        fixture.prompts.saveAnswers = {csv, png};
        QTest::mouseClick(performance->MakerCharts()->ExportCsvButton(), Qt::LeftButton);
        QCOMPARE(fixture.prompts.shown.back().proposed, std::string("Tavras1-charts.csv"));
        QCOMPARE(ReadBytes(csv), MakerChartsCsv(performance->Performance().makerCharts));
        QTest::mouseClick(performance->MakerCharts()->ExportPngButton(), Qt::LeftButton);
        QImage image;
        QVERIFY(image.load(QString::fromStdString(png), "PNG"));
        QCOMPARE(image.size() / image.devicePixelRatio(), CMakerChartsPlots::kImageSize);
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
    }
};

TAVRA_UI_TEST(MakerChartsTest);
#include "MakerChartsTest.moc"
