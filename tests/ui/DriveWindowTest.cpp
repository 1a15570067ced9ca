// The Drive window: opened from the View menu of a document, its fields read
// by their rules, the operating points, level flight and the design drawn
// from the drive layer, the drive file opened and saved, and every recompute
// of the document followed.
#include "analysis/AnalysedPropeller.h"
#include "drive/DriveDesign.h"
#include "drive/DriveFile.h"
#include "export/OptimumExports.h"
#include "drive/LevelFlight.h"
#include "optimum/OptimumBlade.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/PdfInfo.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/drive/DriveView.h"
#include "ui/shell/QtText.h"

#include <QChart>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <fstream>

namespace {

using Shown = CFakePrompts::Shown;

CDriveView* OpenDrive(AppFixture& fixture)
{
    QAction* item = fixture.MenuItem(QStringLiteral("&View"), QStringLiteral("&Drive"));
    if (item == nullptr || !item->isEnabled())
        return nullptr;
    item->trigger();
    AppFixture::Flush();
    CChildFrame* active = fixture.Frame().ActiveChild();
    return active != nullptr ? dynamic_cast<CDriveView*>(active->ChildView()) : nullptr;
}

void Enter(CDriveView* view, CDriveView::Field field, const char* text)
{
    view->FieldEdit(field)->setText(QString::fromUtf8(text));
    view->Apply();
}

const QLineSeries* Series(QChart* chart, int index)
{
    return static_cast<const QLineSeries*>(chart->series().at(index));
}

}  // namespace

class DriveWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init() { AppFixture::ClearSettings(); }

    // View > Drive opens the document's Drive window with a starter drive:
    // the charts at four throttles, the flight's figures as the drive layer
    // gives them for the report's blade.
    void showsTheOperatingPointsAndTheFlight()
    {
        AppFixture fixture;
        CDriveView* view = OpenDrive(fixture);
        QVERIFY(view != nullptr);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras1 - Drive"}));
        QVERIFY(view->CurrentDrive());
        QCOMPARE(view->MessageLabel()->text(), QString());

        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const PropellerLoad load = LoadOf(AnalysedDesign(document.m_case));
        const FlightSummary flight = Fly(load, *view->CurrentDrive(), 50.0);
        QVERIFY(view->Flight());
        QCOMPARE(view->Flight()->staticThrust.figures->thrust, flight.staticThrust.figures->thrust);
        const QString summary = view->SummaryLabel()->text();
        QVERIFY2(summary.startsWith(QStringLiteral("Static thrust at full throttle: ")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("\nTop speed")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("\nCruise")), qPrintable(summary));
        // The report's blade pulls far more than the drag: the starter motor's 40 A limit is passed.
        QVERIFY2(summary.contains(QStringLiteral("Warning: the motor's current of ")), qPrintable(summary));

        QStringList names;
        for (QLegendMarker* marker : view->ThrustChart()->legend()->markers())
            names << marker->label();
        QCOMPARE(names, (QStringList{"throttle 1", "throttle 0.75", "throttle 0.5", "throttle 0.25",
                                     "aircraft's drag"}));
        // Full throttle at rest: the static point, as the drive layer solves it.
        const QLineSeries* full = Series(view->CurrentChart(), 0);
        QVERIFY(full->count() > 0);
        QCOMPARE(full->at(0), QPointF(0.0, flight.staticThrust.figures->motorCurrent));
        QCOMPARE(Series(view->ThrustChart(), 4)->count(), 31);
        QVERIFY(Series(view->EfficiencyChart(), 2)->count() > 0);
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // A refused field is named and nothing is recomputed until it is mended;
    // the optimum blade is drawn on choosing it; the design for this drive
    // says its engine speed; every recompute of the document is followed.
    void readsItsFieldsAndFollowsTheDocument()
    {
        AppFixture fixture;
        CDriveView* view = OpenDrive(fixture);
        QVERIFY(view != nullptr);
        const std::size_t before = view->RecomputeCount();
        Enter(view, CDriveView::Kv, "0");
        QCOMPARE(view->MessageLabel()->text(),
                 QStringLiteral("Kv: Please enter a number between 1 and 100000."));
        QVERIFY(!view->CurrentDrive());
        QCOMPARE(view->RecomputeCount(), before);
        Enter(view, CDriveView::Kv, "1500");
        Enter(view, CDriveView::Cells, "2.5");
        QCOMPARE(view->MessageLabel()->text(),
                 QStringLiteral("Cells in series: Please enter a whole number of cells."));
        Enter(view, CDriveView::Cells, "6");
        QCOMPARE(view->MessageLabel()->text(), QString());
        QVERIFY(view->RecomputeCount() > before);

        view->BladeChoice()->setCurrentIndex(1);
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const PropellerLoad optimum = LoadOf(DesignOptimumBlade(document.m_case).propeller);
        const DrivePoint cruise = LevelFlight(optimum, *view->CurrentDrive(), 50.0);
        QVERIFY(view->Flight()->cruise.figures);
        QCOMPARE(view->Flight()->cruise.throttle, cruise.throttle);

        QVERIFY(!view->ExportDesignButton()->isEnabled());
        view->DesignButton()->click();
        QVERIFY2(view->DesignLabel()->text().startsWith(QStringLiteral("Design the blade for ")),
                 qPrintable(view->DesignLabel()->text()));
        // The designed blade is the one tavra-cli drive --design -o writes.
        QVERIFY(view->ExportDesignButton()->isEnabled());
        const std::string csv = (m_dir.path() + QStringLiteral("/designed.csv")).toStdString();
        fixture.prompts.saveAnswers.push_back(csv);
        QVERIFY(view->ExportDesignedBlade());
        std::ifstream written(csv);
        const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
        QCOMPARE(text, OptimumCsv(DesignForDrive(document.m_case, *view->CurrentDrive()).blade));

        const std::size_t count = view->RecomputeCount();
        document.m_case.m_dragArea = 0.004;
        document.Recompute();
        QCOMPARE(view->RecomputeCount(), count + 1);
        QVERIFY(!view->ExportDesignButton()->isEnabled());  // the design was the old case's
        QVERIFY(view->Flight()->cruise.figures->thrust > cruise.figures->thrust);
    }

    // The drive is the document's: a second Drive window of it shows what
    // the first applied, a new document starts with the starter drive, and
    // Print puts the window on one page.
    void theDriveIsTheDocumentsAndPrints()
    {
        const QString pdf = m_dir.path() + QStringLiteral("/drive.pdf");
        AppFixture fixture;
        fixture.PrintToPdf(pdf, QPageLayout::Landscape);
        CDriveView* first = OpenDrive(fixture);
        QVERIFY(first != nullptr);
        Enter(first, CDriveView::Kv, "1234");
        Enter(first, CDriveView::CruiseAirspeed, "40");
        first->BladeChoice()->setCurrentIndex(1);
        CDriveView* second = OpenDrive(fixture);
        QVERIFY(second != nullptr && second != first);
        QCOMPARE(second->FieldEdit(CDriveView::Kv)->text(), QStringLiteral("1234"));
        QCOMPARE(second->FieldEdit(CDriveView::CruiseAirspeed)->text(), QStringLiteral("40"));
        QCOMPARE(second->BladeChoice()->currentIndex(), 1);
        QCOMPARE(second->Flight()->cruise.airspeed, 40.0);
        Enter(second, CDriveView::Cells, "4");
        QCOMPARE(first->FieldEdit(CDriveView::Cells)->text(), QStringLiteral("4"));
        QCOMPARE(std::get<CellPack>(first->CurrentDrive()->supply).cells, 4u);

        fixture.prompts.printDialogAnswers = {true};
        fixture.Trigger(CommandId::FilePrint);
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
        const PdfInfo info = ReadPdfInfo(pdf);
        QCOMPARE(info.pages, 1);
        QVERIFY(QFileInfo(pdf).size() > 20000);  // the window drawn, not an empty page

        fixture.Trigger(CommandId::FileNew);
        CDriveView* other = OpenDrive(fixture);
        QVERIFY(other != nullptr);
        QCOMPARE(other->FieldEdit(CDriveView::Kv)->text(), QStringLiteral("1500"));
        QCOMPARE(other->FieldEdit(CDriveView::Cells)->text(), QStringLiteral("6"));
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // Save Drive writes the drive file the command line reads; Open Drive
    // fills the fields from one and a broken file is named with its line.
    void savesAndOpensTheDriveFile()
    {
        AppFixture fixture;
        CDriveView* view = OpenDrive(fixture);
        QVERIFY(view != nullptr);
        Enter(view, CDriveView::Capacity, "3300");
        const std::string path = (m_dir.path() + QStringLiteral("/mine.drive.json")).toStdString();
        fixture.prompts.saveAnswers.push_back(path);
        QVERIFY(view->SaveButton() != nullptr);
        QVERIFY(view->SaveDriveFile());
        const Drive saved = ReadDriveFile(path);
        QCOMPARE(*std::get<CellPack>(saved.supply).capacity, 3300.0);

        Drive other = saved;
        other.motor.kv = 980.0;
        std::ofstream(path, std::ios::trunc) << DriveFileText(other);
        fixture.prompts.openAnswers.push_back(path);
        view->OpenDriveFile();
        QCOMPARE(view->FieldEdit(CDriveView::Kv)->text(), QStringLiteral("980"));
        QCOMPARE(view->CurrentDrive()->motor.kv, 980.0);

        std::ofstream(path, std::ios::trunc) << "{\n  \"tavra\": \"drive\",\n  ]\n";
        fixture.prompts.openAnswers.push_back(path);
        view->OpenDriveFile();
        QCOMPARE(fixture.prompts.Messages(Shown::Error).size(), std::size_t{1});
        QVERIFY2(fixture.prompts.Messages(Shown::Error)[0].rfind(path + ", line 3: not JSON: ", 0) == 0,
                 fixture.prompts.Messages(Shown::Error)[0].c_str());
        QCOMPARE(view->CurrentDrive()->motor.kv, 980.0);  // the drive stays as it was
    }
};

TAVRA_UI_TEST(DriveWindowTest);
#include "DriveWindowTest.moc"
