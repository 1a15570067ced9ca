// File > Import Propeller: the dialog's entries read by the input rules, the
// imported propeller's performance window with its charts and measured data
// beside them, and what cannot be imported, named in a message.
#include "tests/support/TempDir.h"
#include "tests/support/ValidationDir.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/imported/ImportPropellerDlg.h"
#include "ui/imported/ImportedPropellerView.h"
#include "ui/performance/CoefficientChart.h"
#include "ui/performance/MakerChartsPanel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

using Shown = CFakePrompts::Shown;

std::vector<std::string> PolarFiles(const fs::path& dir)
{
    std::vector<std::string> files;
    for (const fs::path& file : SortedFilesIn(dir / "polars/naca4412_Ncrit=6"))
        files.push_back(file.string());
    return files;
}

// The 10x7 SF from its UIUC table with the NACA 4412 polars at 5000 rev/min.
PropellerImport TenBySevenImport(const fs::path& dir)
{
    PropellerImport import;
    import.geometryFile = (dir / "apc_10x7sf/apcsf_10x7_geom.txt").string();
    import.diameter = 0.254;
    import.polarFiles = PolarFiles(dir);
    import.engineSpeed = 5000.0 / 60.0;
    return import;
}

}  // namespace

class ImportPropellerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { AppFixture::ClearSettings(); }

    // "&Import Propeller..." follows Open in the File menu, with or without a
    // document.
    void isInTheFileMenu()
    {
        AppFixture fixture;
        QCOMPARE(AppFixture::ItemTexts(fixture.Popup(QStringLiteral("&File"))).at(2),
                 QStringLiteral("&Import Propeller..."));
        fixture.Trigger(CommandId::FileClose);
        QCOMPARE(AppFixture::ItemTexts(fixture.Popup(QStringLiteral("&File"))).at(2),
                 QStringLiteral("&Import Propeller..."));
        QVERIFY(fixture.Frame().Action(CommandId::FileImportPropeller)->isEnabled());
    }

    // OK reads the entries in order; the first refused is named, takes the
    // focus with its text selected, and nothing is accepted.
    void refusesEntriesInOrder()
    {
        CFakePrompts prompts;
        CImportPropellerDlg dialog(prompts);
        dialog.show();
        struct Step {
            QLineEdit* edit;
            QString text;
            std::string message;
        };
        dialog.DiameterEdit()->setText(QStringLiteral("254"));
        const Step steps[] = {
            {dialog.GeometryEdit(), QStringLiteral("  "), "Please choose the blade's geometry file."},
            {dialog.DiameterEdit(), QStringLiteral("5"), "Please enter a number between 10 and 2000."},
            {dialog.BladesEdit(), QStringLiteral("0"), "Please enter an integer between 1 and 25."},
            {dialog.HubEdit(), QStringLiteral("x"), "Please enter a number."},
        };
        dialog.GeometryEdit()->setText(QStringLiteral("blade.txt"));
        for (const Step& step : steps) {
            const QString kept = step.edit->text();
            step.edit->setText(step.text);
            prompts.Clear();
            dialog.accept();
            QCOMPARE(prompts.Messages(Shown::Error), std::vector<std::string>{step.message});
            QVERIFY(!dialog.Import());
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.focusWidget(), step.edit);
            QCOMPARE(step.edit->selectedText(), step.edit->text());
            step.edit->setText(kept.isEmpty() ? QStringLiteral("blade.txt") : kept);
        }
        dialog.HubEdit()->clear();  // the first station's
        prompts.Clear();
        dialog.accept();
        QCOMPARE(prompts.Messages(Shown::Error),
                 std::vector<std::string>{"Please add the polar files of the blade's section."});

        // Several polars at once, then more, a file chosen again listed once;
        // Remove takes every selected one.
        prompts.openAnswers = {"/polars/a.txt\n/polars/b.txt", "/polars/c.txt\n/polars/./a.txt", "/polars/d.txt"};
        QTest::mouseClick(dialog.AddPolarsButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.AddPolarsButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.AddPolarsButton(), Qt::LeftButton);
        QCOMPARE(dialog.PolarList()->count(), 4);
        QCOMPARE(dialog.PolarList()->item(0)->text(), QStringLiteral("a.txt"));
        QCOMPARE(dialog.PolarList()->item(2)->text(), QStringLiteral("c.txt"));
        dialog.PolarList()->setCurrentRow(2);
        dialog.PolarList()->item(3)->setSelected(true);
        QTest::mouseClick(dialog.RemovePolarButton(), Qt::LeftButton);
        QCOMPARE(dialog.PolarList()->count(), 2);
        dialog.EngineSpeedEdit()->setText(QStringLiteral("5000"));
        prompts.Clear();
        dialog.accept();
        QVERIFY(prompts.Messages(Shown::Error).empty());
        QVERIFY(dialog.Import());
        QCOMPARE(dialog.Import()->geometryFile, std::string("blade.txt"));
        QCOMPARE(dialog.Import()->diameter, 254.0 * 0.001);
        QCOMPARE(dialog.Import()->blades, 2u);
        QVERIFY(!dialog.Import()->hubRadius);
        QCOMPARE(dialog.Import()->polarFiles, (std::vector<std::string>{"/polars/a.txt", "/polars/b.txt"}));
        QCOMPARE(dialog.Import()->engineSpeed, 5000.0 / 60.0);
    }

    // The 10x7 SF from its UIUC table: its own window beside the case's, the
    // charts drawn, measured runs added beside them; while it is active no
    // case document is, and closing it asks nothing.
    void opensTheImportedPropellersWindow()
    {
        const std::optional<fs::path> dir = ValidationDir();
        if (!dir)
            QSKIP(kNoValidationData);
        AppFixture fixture;
        PropellerImport import;
        import.geometryFile = (*dir / "apc_10x7sf/apcsf_10x7_geom.txt").string();
        import.diameter = 0.254;
        import.polarFiles = PolarFiles(*dir);
        import.engineSpeed = 5000.0 / 60.0;
        CImportedPropellerView* view = OpenImportedPropeller(fixture.Frame(), import);
        QVERIFY(view != nullptr);
        AppFixture::Flush();
        QVERIFY(fixture.prompts.Messages(Shown::Error).empty());
        QCOMPARE(fixture.Frame().MdiArea()->currentSubWindow()->windowTitle(),
                 QStringLiteral("apcsf_10x7_geom.txt - Performance"));
        QVERIFY(view->SummaryLabel()->text().startsWith(QStringLiteral("apcsf_10x7_geom.txt: 2 blades, 254.0 mm")));
        QVERIFY(view->SectionsLabel()->isHidden());  // a UIUC table names none
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
        QVERIFY(fixture.Frame().ActiveDocument() == nullptr);

        CMakerChartsPlots* plots = view->Charts()->Plots();
        QCOMPARE(plots->ThrustCoefficientChart()->AnalysisSeries()->points().size(),
                 qsizetype(kAdvanceRatioChartPoints));
        QVERIFY(view->Charts()->AddMeasuredFile((*dir / "apc_10x7sf/apcsf_10x7_kt0832_5006.txt").string()));
        QVERIFY(view->Charts()->AddMeasuredFile((*dir / "apc_10x7sf/apcsf_10x7_static_kt0827.txt").string()));
        QCOMPARE(plots->ThrustCoefficientChart()->MeasuredSeries().size(), std::size_t{1});
        QCOMPARE(plots->StaticThrustChart()->MeasuredSeries().size(), std::size_t{1});

        // Listed in the Window menu among the case's windows; Ctrl+F4 closes it.
        const QStringList windows = AppFixture::ItemTexts(fixture.Popup(QStringLiteral("&Window")));
        QVERIFY2(windows.contains(QStringLiteral("&2 apcsf_10x7_geom.txt - Performance")),
                 qPrintable(windows.join('|')));
        QVERIFY(fixture.Frame().Action(CommandId::WindowCascade)->isEnabled());
        fixture.Trigger(CommandId::WindowCloseChild);
        QVERIFY(fixture.prompts.Messages(Shown::YesNoCancel).empty());
        QCOMPARE(fixture.Frame().MdiArea()->subWindowList().size(), qsizetype{1});
        QVERIFY(fixture.Frame().ActiveDocument() != nullptr);

        // The maker's file of the same propeller names its sections.
        import.geometryFile = (*dir / "apc_10x7sf/10x7SF-PERF.PE0").string();
        CImportedPropellerView* pe0 = OpenImportedPropeller(fixture.Frame(), import);
        QVERIFY(pe0 != nullptr);
        QVERIFY(!pe0->SectionsLabel()->isHidden());
        QVERIFY(pe0->SectionsLabel()->text().startsWith(
            QStringLiteral("The geometry file names the blade's sections: E63 out to 124.5 mm")));
    }

    // An imported window is a window like a document's: with no case open it
    // brings the menus a window needs (Window with its list, cascade and
    // tile), and while it is active it prints, but the commands of a document
    // are disabled, with or without a case open behind it.
    void bringsTheMenusOfAWindow()
    {
        const std::optional<fs::path> dir = ValidationDir();
        if (!dir)
            QSKIP(kNoValidationData);
        AppFixture fixture;
        fixture.Trigger(CommandId::FileClose);
        QVERIFY(!fixture.Frame().ShowsDocumentMenu());
        QVERIFY(OpenImportedPropeller(fixture.Frame(), TenBySevenImport(*dir)));
        AppFixture::Flush();

        const auto checkMenus = [&fixture](const QString& activeWindow) {
            QCOMPARE(fixture.MenuTitles(),
                     (QStringList{"&File", "&Edit", "&View", "&Window", "&Help", "Input Data"}));
            const QStringList windowItems = AppFixture::ItemTexts(fixture.Popup(QStringLiteral("&Window")));
            QVERIFY2(windowItems.contains(activeWindow), qPrintable(windowItems.join('|')));
            QVERIFY(fixture.MenuItem(QStringLiteral("&Window"), activeWindow)->isChecked());
            for (CommandId id : {CommandId::WindowCascade, CommandId::WindowTileHorz, CommandId::WindowArrange,
                                 CommandId::WindowCloseChild, CommandId::FileNew, CommandId::FileOpen,
                                 CommandId::FileImportPropeller, CommandId::FilePrintSetup, CommandId::AppAbout,
                                 CommandId::FilePrint, CommandId::FilePrintPreview})
                QVERIFY2(fixture.Frame().Action(id)->isEnabled(), qPrintable(fixture.Frame().Action(id)->text()));
            for (CommandId id : {CommandId::WindowNew, CommandId::FileClose, CommandId::FileSave,
                                 CommandId::FileSaveAs, CommandId::FilePrintDirect, CommandId::FileExportStationsCsv, CommandId::FileExportModel3d,
                                 CommandId::ViewBladePlots, CommandId::ViewPerformance,
                                 CommandId::EditCaseAndAtmosphere, CommandId::EditPropellerData})
                QVERIFY2(!fixture.Frame().Action(id)->isEnabled(),
                         qPrintable(fixture.Frame().Action(id)->toolTip()));
        };
        checkMenus(QStringLiteral("&1 apcsf_10x7_geom.txt - Performance"));
        if (QTest::currentTestFailed())
            return;

        // A case opened beside it and the imported window made active again.
        fixture.Trigger(CommandId::FileNew);
        QVERIFY(fixture.Frame().Action(CommandId::FileClose)->isEnabled());
        fixture.Trigger(CommandId::WindowCascade);
        fixture.Frame().MdiArea()->setActiveSubWindow(fixture.Frame().OpenWindows().front());
        AppFixture::Flush();
        checkMenus(QStringLiteral("&1 apcsf_10x7_geom.txt - Performance"));
        if (QTest::currentTestFailed())
            return;

        // The case closed, then the imported window: the menus of no document.
        fixture.Frame().MdiArea()->setActiveSubWindow(fixture.Frame().OpenWindows().back());
        fixture.Trigger(CommandId::FileClose);
        checkMenus(QStringLiteral("&1 apcsf_10x7_geom.txt - Performance"));
        if (QTest::currentTestFailed())
            return;
        // Closed by its close box, as the user does.
        fixture.Frame().OpenWindows().front()->close();
        AppFixture::Flush();
        QVERIFY(fixture.Frame().OpenWindows().empty());
        QCOMPARE(fixture.MenuTitles(), (QStringList{"&File", "&View", "&Help"}));
    }

    // Imported windows take the cascade's places as the cases' windows do,
    // each a title bar lower and further right than the one before it, so
    // that none hides another; a case opened after them goes on from there.
    void placesItsWindowsInTheCascade()
    {
        const std::optional<fs::path> dir = ValidationDir();
        if (!dir)
            QSKIP(kNoValidationData);
        AppFixture fixture;
        fixture.Frame().resize(1400, 1000);
        fixture.Trigger(CommandId::FileClose);
        PropellerImport import = TenBySevenImport(*dir);
        QVERIFY(OpenImportedPropeller(fixture.Frame(), import));
        import.geometryFile = (*dir / "apc_10x7sf/10x7SF-PERF.PE0").string();
        QVERIFY(OpenImportedPropeller(fixture.Frame(), import));
        fixture.Trigger(CommandId::FileNew);
        AppFixture::Flush();

        const std::vector<QMdiSubWindow*> windows = fixture.Frame().OpenWindows();
        QCOMPARE(windows.size(), std::size_t{3});
        const QRect area(QPoint(0, 0), fixture.Frame().MdiArea()->viewport()->size());
        const QPoint step = windows[1]->pos() - windows[0]->pos();
        QVERIFY2(step.x() > 0 && step.x() == step.y(), qPrintable(QStringLiteral("%1,%2").arg(step.x()).arg(step.y())));
        QCOMPARE(windows[0]->pos(), QPoint(0, 0));
        QCOMPARE(windows[2]->pos() - windows[1]->pos(), step);
        for (const QMdiSubWindow* window : windows)
            QVERIFY2(area.contains(window->geometry()), qPrintable(window->windowTitle()));
    }

    // The same geometry file imported again: its windows are numbered among
    // themselves as a case's windows are, in the Window menu too; another
    // file's window keeps its plain title, and the one left alone gets its
    // plain title back.
    void numbersTheWindowsOfOneGeometryFile()
    {
        const std::optional<fs::path> dir = ValidationDir();
        if (!dir)
            QSKIP(kNoValidationData);
        AppFixture fixture;
        const PropellerImport import = TenBySevenImport(*dir);
        CImportedPropellerView* first = OpenImportedPropeller(fixture.Frame(), import);
        PropellerImport pe0 = import;
        pe0.geometryFile = (*dir / "apc_10x7sf/10x7SF-PERF.PE0").string();
        QVERIFY(first != nullptr && OpenImportedPropeller(fixture.Frame(), pe0) != nullptr);
        PropellerImport again = import;  // the same file by another way to it
        again.geometryFile = (*dir / "apc_10x7sf/../apc_10x7sf/apcsf_10x7_geom.txt").string();
        CImportedPropellerView* second = OpenImportedPropeller(fixture.Frame(), again);
        QVERIFY(second != nullptr);
        AppFixture::Flush();

        const auto titles = [&fixture] {
            QStringList shown;
            for (const QMdiSubWindow* window : fixture.Frame().OpenWindows())
                shown << window->windowTitle();
            return shown;
        };
        QCOMPARE(titles(), (QStringList{"Tavras1", "apcsf_10x7_geom.txt:1 - Performance",
                                        "10x7SF-PERF.PE0 - Performance", "apcsf_10x7_geom.txt:2 - Performance"}));
        QCOMPARE(second->windowTitle(), QStringLiteral("apcsf_10x7_geom.txt:2 - Performance"));
        const QStringList items = AppFixture::ItemTexts(fixture.Popup(QStringLiteral("&Window")));
        QVERIFY2(items.contains(QStringLiteral("&2 apcsf_10x7_geom.txt:1 - Performance")) &&
                     items.contains(QStringLiteral("&4 apcsf_10x7_geom.txt:2 - Performance")),
                 qPrintable(items.join('|')));

        // Closed by its close box, as the user does, while another is active.
        first->parentWidget()->close();
        AppFixture::Flush();
        QCOMPARE(titles(), (QStringList{"Tavras1", "10x7SF-PERF.PE0 - Performance",
                                        "apcsf_10x7_geom.txt - Performance"}));
        QCOMPARE(second->windowTitle(), QStringLiteral("apcsf_10x7_geom.txt - Performance"));
        QVERIFY(OpenImportedPropeller(fixture.Frame(), import) != nullptr);
        QCOMPARE(titles().mid(2), (QStringList{"apcsf_10x7_geom.txt:1 - Performance",
                                               "apcsf_10x7_geom.txt:2 - Performance"}));
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // File > Import Propeller with a file the analysis cannot read: the
    // message names it, and the dialog comes back with the entries as they
    // were, to mend the one at fault or to cancel.
    void comesBackWithItsEntriesAfterAFileIsRefused()
    {
        AppFixture fixture;
        const TempDir dir;
        const std::string geometry = dir.File("blade.csv");
        WriteBytes(geometry, "radius_mm,chord_mm,blade_angle_deg\n20,15,30\n60,12,nonsense\n");
        fixture.prompts.openAnswers = {dir.File("a.txt") + "\n" + dir.File("b.txt")};
        int shown = 0;
        QStringList entriesShownAgain;
        std::function<void()> answer = [&] {
            auto* dialog = qobject_cast<CImportPropellerDlg*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;  // no dialog (any more): the test sees it below
            if (++shown == 1) {
                dialog->GeometryEdit()->setText(QString::fromStdString(geometry));
                dialog->DiameterEdit()->setText(QStringLiteral("150"));
                dialog->AddPolarsButton()->click();
                QTimer::singleShot(0, answer);
                dialog->accept();
                return;
            }
            entriesShownAgain << dialog->GeometryEdit()->text() << dialog->DiameterEdit()->text()
                              << QString::number(dialog->PolarList()->count());
            dialog->reject();
        };
        QTimer::singleShot(0, answer);
        fixture.Trigger(CommandId::FileImportPropeller);

        const std::vector<std::string> errors = fixture.prompts.Messages(Shown::Error);
        QCOMPARE(errors.size(), std::size_t{1});
        QVERIFY2(errors.front().rfind(geometry + ", line 3: ", 0) == 0, errors.front().c_str());
        QCOMPARE(shown, 2);
        QCOMPARE(entriesShownAgain, (QStringList{QString::fromStdString(geometry), "150", "2"}));
        QCOMPARE(fixture.Frame().OpenWindows().size(), std::size_t{1});  // the case's alone
    }

    // A geometry file that cannot be read is named with its line; nothing opens.
    void namesWhatCannotBeImported()
    {
        AppFixture fixture;
        const TempDir dir;
        const std::string geometry = dir.File("blade.csv");
        WriteBytes(geometry, "radius_mm,chord_mm,blade_angle_deg\n20,15,30\n60,12,nonsense\n");
        PropellerImport import;
        import.geometryFile = geometry;
        import.diameter = 0.15;
        import.polarFiles = {dir.File("none.txt")};
        import.engineSpeed = 100.0;
        QVERIFY(OpenImportedPropeller(fixture.Frame(), import) == nullptr);
        const std::vector<std::string> errors = fixture.prompts.Messages(Shown::Error);
        QCOMPARE(errors.size(), std::size_t{1});
        QVERIFY2(errors.front().rfind(geometry + ", line 3: ", 0) == 0, errors.front().c_str());
        QCOMPARE(fixture.Frame().MdiArea()->subWindowList().size(), qsizetype{1});
    }
};

TAVRA_UI_TEST(ImportPropellerTest);
#include "ImportPropellerTest.moc"
