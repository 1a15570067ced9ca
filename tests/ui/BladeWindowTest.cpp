// The blade window: opened from the View menu, listed in the Window menu,
// redrawn on every recompute, closed by its document's rules, readable at
// any size, and printing the full-size template.
#include "tests/ui/AppFixture.h"
#include "tests/ui/PdfInfo.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/blade/BladeView.h"
#include "ui/blade/PlanformWidget.h"
#include "ui/printing/TemplatePrinting.h"

#include <QChartView>
#include <QLineSeries>
#include <QMdiArea>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <cmath>

namespace {

using Shown = CFakePrompts::Shown;
using Answer = CUserPrompts::Answer;

CBladeView* BladeViewOf(CChildFrame* frame)
{
    return frame != nullptr ? dynamic_cast<CBladeView*>(frame->ChildView()) : nullptr;
}

// What each plot must show at a station, from the station record itself in
// the report's units.
double Expected(CBladeView::Plot plot, const CBladeStation& s)
{
    switch (plot) {
    case CBladeView::Chord: return s.m_chord * 1000.0;
    case CBladeView::BladeAngle: return std::atan(s.m_pitch / (6.283185307179586 * s.m_radius)) * 57.29577951308232;
    case CBladeView::Pitch: return s.m_pitch * 1000.0;
    case CBladeView::Mach: return s.m_mach;
    case CBladeView::Efficiency: return s.m_elementEfficiency;
    case CBladeView::kPlotCount: break;
    }
    return NAN;
}

// Every plot holds one point per station radius, at the document's values.
void VerifyPlotsShow(const CBladeView& view, const CTavrinDoc& document)
{
    std::vector<const CBladeStation*> stations;
    for (std::size_t i = 0; i < document.ValidStationCount(); ++i)
        if (i == 0 || document.m_stations[i].m_radius > document.m_stations[i - 1].m_radius)
            stations.push_back(&document.m_stations[i]);
    for (int p = 0; p < CBladeView::kPlotCount; ++p) {
        const auto plot = static_cast<CBladeView::Plot>(p);
        const QList<QPointF> points = view.Series(plot)->points();
        QCOMPARE(points.size(), static_cast<qsizetype>(stations.size()));
        for (qsizetype i = 0; i < points.size(); ++i) {
            QCOMPARE(points[i].x(), stations[static_cast<std::size_t>(i)]->m_radius * 1000.0);
            QCOMPARE(points[i].y(), Expected(plot, *stations[static_cast<std::size_t>(i)]));
        }
        // Both axes cover every point.
        const auto* radius = qobject_cast<QValueAxis*>(view.Chart(plot)->axes(Qt::Horizontal).front());
        const auto* value = qobject_cast<QValueAxis*>(view.Chart(plot)->axes(Qt::Vertical).front());
        for (const QPointF& point : points) {
            QVERIFY(radius->min() <= point.x() && point.x() <= radius->max());
            QVERIFY(value->min() <= point.y() && point.y() <= value->max());
        }
    }
    QCOMPARE(view.Planform()->Stations().size(), stations.size());
    QCOMPARE(view.Planform()->Stations().back().radius, stations.back()->m_radius * 1000.0);
}

}  // namespace

class BladeWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init() { AppFixture::ClearSettings(); }

    // "&Blade Plots" opens a second kind of window on the active document,
    // listed in the Window menu, with titled plots whose axes carry units.
    void opensFromTheViewMenu()
    {
        AppFixture fixture;
        fixture.Trigger(CommandId::ViewBladePlots);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras1 - Blade"}));
        CBladeView* view = BladeViewOf(fixture.Frame().ActiveChild());
        QVERIFY(view != nullptr);
        QCOMPARE(view->GetDocument(), fixture.app->DocManager().Documents().front());
        QCOMPARE(fixture.app->DocManager().Documents().size(), std::size_t{1});
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - Tavras1"));
        QMenu* windowMenu = fixture.Popup(QStringLiteral("&Window"));
        emit windowMenu->aboutToShow();
        QCOMPARE(AppFixture::ItemTexts(windowMenu).mid(5), (QStringList{"&1 Tavras1", "&2 Tavras1 - Blade"}));

        const std::pair<CBladeView::Plot, const char*> titles[] = {
            {CBladeView::Chord, "Chord (mm)"},
            {CBladeView::BladeAngle, "Blade angle (deg)"},
            {CBladeView::Pitch, "Pitch (mm)"},
            {CBladeView::Mach, "Mach number"},
            {CBladeView::Efficiency, "Element efficiency"},
        };
        for (const auto& [plot, valueTitle] : titles) {
            QChart* chart = view->Chart(plot);
            QVERIFY(!chart->title().isEmpty());
            QCOMPARE(chart->axes(Qt::Horizontal).front()->titleText(), QStringLiteral("Radius (mm)"));
            QCOMPARE(chart->axes(Qt::Vertical).front()->titleText(), QString::fromLatin1(valueTitle));
        }
        VerifyPlotsShow(*view, *view->GetDocument());

        // Another window of the active kind: the blade windows are numbered
        // among themselves, the report window keeps its title.
        fixture.Trigger(CommandId::WindowNew);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras1:1 - Blade", "Tavras1:2 - Blade"}));
        QVERIFY(BladeViewOf(fixture.Frame().ActiveChild()) != nullptr);
        fixture.Frame().MdiArea()->setActiveSubWindow(fixture.Frame().ChildFrames().front());
        fixture.Trigger(CommandId::WindowNew);
        QCOMPARE(fixture.ChildTitles(),
                 (QStringList{"Tavras1:1", "Tavras1:1 - Blade", "Tavras1:2 - Blade", "Tavras1:2"}));
    }

    // A confirmed input dialog changes the inputs and recomputes: report and
    // plots follow together, in every window of the document and in no other.
    void followsARecompute()
    {
        AppFixture fixture;
        fixture.Trigger(CommandId::ViewBladePlots);
        fixture.Trigger(CommandId::FileNew);
        fixture.Trigger(CommandId::ViewBladePlots);
        const std::vector<CTavrinDoc*> documents = fixture.app->DocManager().Documents();
        CBladeView* first = BladeViewOf(fixture.Frame().ChildFrames()[1]);
        CBladeView* second = BladeViewOf(fixture.Frame().ChildFrames()[3]);
        QVERIFY(first != nullptr && second != nullptr);

        // What the propeller dialog does on OK: new inputs, then Recompute.
        documents[0]->m_case.m_diameter = 0.5;
        documents[0]->m_case.m_stationSpacing = 0.01;
        documents[0]->Recompute();
        QVERIFY(documents[0]->IsModified());
        QCOMPARE(first->Series(CBladeView::Chord)->count(), 25);
        VerifyPlotsShow(*first, *documents[0]);
        VerifyPlotsShow(*second, *documents[1]);
        QCOMPARE(second->Series(CBladeView::Chord)->count(), 16);

        // A wide blade again, and a case whose stations fill the table.
        documents[0]->m_case.m_diameter = 0.21;
        documents[0]->m_case.m_stationSpacing = 0.001;
        documents[0]->Recompute();
        VerifyPlotsShow(*first, *documents[0]);
        QCOMPARE(first->Series(CBladeView::Mach)->count(), 100);
    }

    // The blade window is a window of its document like any other: closing
    // one of several asks nothing, closing the last of a modified document
    // asks to save it, and Cancel keeps it open.
    void closesWithItsDocumentsRules()
    {
        AppFixture fixture;
        fixture.Trigger(CommandId::ViewBladePlots);
        CTavrinDoc* document = fixture.app->DocManager().Documents().front();
        document->Recompute();  // modified, as after a confirmed dialog

        fixture.Frame().ChildFrames().front()->close();  // the report window
        AppFixture::Flush();
        QVERIFY(fixture.prompts.shown.empty());
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1 - Blade"});
        QVERIFY(fixture.Frame().ShowsDocumentMenu());
        // Without a report window the input commands have nowhere to go.
        QVERIFY(!fixture.Frame().Action(CommandId::EditPropellerData)->isEnabled());
        QVERIFY(fixture.Frame().Action(CommandId::FileExportStationsCsv)->isEnabled());

        fixture.prompts.yesNoCancelAnswers = {Answer::Cancel};
        fixture.Frame().ChildFrames().front()->close();
        AppFixture::Flush();
        QCOMPARE(fixture.prompts.Messages(Shown::YesNoCancel), std::vector<std::string>{"Save changes to Tavras1?"});
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1 - Blade"});
        QVERIFY(fixture.app->DocManager().IsOpen(document));

        fixture.prompts.yesNoCancelAnswers = {Answer::No};
        fixture.Frame().ChildFrames().front()->close();
        AppFixture::Flush();
        QVERIFY(fixture.ChildTitles().isEmpty());
        QVERIFY(fixture.app->DocManager().Documents().empty());
        QVERIFY(!fixture.Frame().ShowsDocumentMenu());
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // File Close from the blade window closes the whole document, after the
    // question; the input commands reach the report view from it.
    void closeCommandAndInputCommandsFromTheBladeWindow()
    {
        AppFixture fixture;
        fixture.Trigger(CommandId::ViewBladePlots);
        QVERIFY(fixture.Frame().Action(CommandId::EditPropellerData)->isEnabled());
        QCOMPARE(fixture.Frame().ActiveView(), fixture.Frame().ChildFrames().front()->View());
        fixture.app->DocManager().Documents().front()->Recompute();
        fixture.prompts.yesNoCancelAnswers = {Answer::No};
        fixture.Trigger(CommandId::FileClose);
        QCOMPARE(fixture.prompts.Messages(Shown::YesNoCancel), std::vector<std::string>{"Save changes to Tavras1?"});
        QVERIFY(fixture.ChildTitles().isEmpty());
    }

    // Made small, the window keeps every plot at a readable size and
    // scrolls; made large, the plots and the planform grow with it.
    void readableWhenResized()
    {
        AppFixture fixture;
        fixture.Frame().show();
        fixture.Trigger(CommandId::ViewBladePlots);
        CChildFrame* frame = fixture.Frame().ActiveChild();
        CBladeView* view = BladeViewOf(frame);
        frame->resize(420, 320);
        AppFixture::Flush();
        for (int p = 0; p < CBladeView::kPlotCount; ++p) {
            const QWidget* chart = view->Chart(static_cast<CBladeView::Plot>(p))->scene()->views().front();
            QVERIFY(chart->width() >= 300 && chart->height() >= 240);
        }
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
        const double smallScale = view->Planform()->PixelsPerMm();
        QVERIFY(smallScale > 0.0);

        frame->resize(1600, 1200);
        AppFixture::Flush();
        QCOMPARE(view->verticalScrollBar()->maximum(), 0);
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        QVERIFY(view->Planform()->PixelsPerMm() > smallScale);
        const QWidget* chart = view->Chart(CBladeView::Chord)->scene()->views().front();
        QVERIFY(chart->width() > 400 && chart->height() > 300);
    }

    // Print from the blade window prints the template: every page, at full
    // size on the printer's paper.
    void printsTheTemplate()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("template.pdf"));
        AppFixture fixture;
        QPrinter& printer = fixture.PrintToPdf(pdf, QPageLayout::Portrait);
        fixture.Trigger(CommandId::ViewBladePlots);
        CTavrinDoc* document = fixture.app->DocManager().Documents().front();
        document->m_case.m_diameter = 0.5;  // three parts to each view
        document->Recompute();
        fixture.prompts.printDialogAnswers = {true};
        fixture.Trigger(CommandId::FilePrint);
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
        const PdfInfo info = ReadPdfInfo(pdf);
        QCOMPARE(info.pages, static_cast<int>(BuildTemplateForPaper(*document, printer.pageLayout()).pages.size()));
        QVERIFY(info.pages > 2);
        QVERIFY(std::fabs(info.widthPoints - 595.3) < 1.0 && std::fabs(info.heightPoints - 841.9) < 1.0);

        // A blade the template refuses: its reason, and nothing printed.
        QFile::remove(pdf);
        document->m_case.m_diameter = 100.0;
        document->m_case.m_stationSpacing = 5.0;
        document->Recompute();
        fixture.Trigger(CommandId::FilePrint);
        QCOMPARE(fixture.prompts.Messages(Shown::Error),
                 std::vector<std::string>{"The blade template would need more than 100 pages; it is not drawn."});
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(fixture.prompts.Messages(Shown::PrintDialog).size() == 1);
    }
};

TAVRA_UI_TEST(BladeWindowTest);
#include "BladeWindowTest.moc"
