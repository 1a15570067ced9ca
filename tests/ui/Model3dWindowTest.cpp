// The 3-D model window and File > Export 3-D Model...: the menu items, the
// model following every recompute, the window closing by the document's
// rules, and the export road (save dialog, atomic write, failures in the
// exclamation box). On the offscreen platform Qt 3D draws nothing, so the
// window's model data is what is checked here; the picture in the README is
// made under Xvfb (scripts/model3d-shot.sh).
#include "tests/support/AdmeshReport.h"
#include "tests/support/TempDir.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/model3d/Model3dView.h"
#include "ui/model3d/SolidExport.h"
#include "ui/model3d/SolidExportDlg.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// A model is made on a worker thread; under the sanitizers it takes seconds.
constexpr int kModelTimeout = 120000;  // ms

using Shown = CFakePrompts::Shown;
using Answer = CUserPrompts::Answer;

CModel3dView* Open3d(AppFixture& fixture)
{
    QAction* item = fixture.MenuItem(QStringLiteral("&View"), QStringLiteral("&3-D Model"));
    if (item == nullptr || !item->isEnabled())
        return nullptr;
    item->trigger();
    AppFixture::Flush();
    CChildFrame* active = fixture.Frame().ActiveChild();
    return active != nullptr ? dynamic_cast<CModel3dView*>(active->ChildView()) : nullptr;
}

double MeshDiameter(const SolidMesh& mesh)
{
    double largest = 0.0;
    for (std::size_t i = 0; i + 2 < mesh.positions.size(); i += 3)
        largest = std::max(largest, std::hypot(static_cast<double>(mesh.positions[i]),
                                               static_cast<double>(mesh.positions[i + 1])));
    return 2.0 * largest;
}

}  // namespace

class Model3dWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    std::string File(const char* name) const
    {
        return (m_dir.path() + QLatin1Char('/') + QLatin1String(name)).toStdString();
    }

private slots:
    void init() { AppFixture::ClearSettings(); }

    // View > 3-D Model opens a window of the document, listed in the Window
    // menu, with the propeller's mesh; every recompute makes it afresh.
    void showsThePropellerAndFollowsEveryRecompute()
    {
        AppFixture fixture;
        QAction* item = fixture.MenuItem(QStringLiteral("&View"), QStringLiteral("&3-D Model"));
        QVERIFY(item != nullptr);
        QVERIFY(item->statusTip().startsWith(QStringLiteral("Show the whole propeller")));
        CModel3dView* view = Open3d(fixture);
        QVERIFY(view != nullptr);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras1 - 3-D Model"}));
        const QStringList window = AppFixture::ItemTexts(fixture.Popup(QStringLiteral("&Window")));
        QVERIFY2(window.contains(QStringLiteral("&2 Tavras1 - 3-D Model")), qPrintable(window.join('|')));
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 1, kModelTimeout);
        QVERIFY(view->Problem().empty());
        QVERIFY(view->Mesh().TriangleCount() > 1000);
        QCOMPARE(view->Mesh().normals.size(), view->Mesh().positions.size());
        QVERIFY(std::fabs(MeshDiameter(view->Mesh()) - 170.0) < 0.1);

        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        document.m_case.m_diameter = 0.2;
        document.Recompute();
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 2, kModelTimeout);
        QVERIFY(std::fabs(MeshDiameter(view->Mesh()) - 200.0) < 0.1);

        // The window never waits for the kernel: a recompute returns while
        // the model is made, and the recomputes that come meanwhile end in
        // one model of the document as it then is.
        const int builds = view->Builds();
        document.m_case.m_diameter = 0.22;
        document.Recompute();
        QVERIFY(view->Building());
        document.m_case.m_diameter = 0.24;
        document.Recompute();
        QTRY_VERIFY_WITH_TIMEOUT(!view->Building(), kModelTimeout);
        QCOMPARE(view->Builds(), builds + 1);
        QVERIFY(std::fabs(MeshDiameter(view->Mesh()) - 240.0) < 0.1);

        // A case whose model cannot be made: the reason instead of a mesh.
        document.m_case.m_numBlades = 0;
        document.Recompute();
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), builds + 2, kModelTimeout);
        QCOMPARE(view->Mesh().TriangleCount(), std::size_t{0});
        QVERIFY(!view->Problem().empty());
    }

    // One of the document's windows: closing it asks nothing while another
    // stays; the last one of a modified document asks to save.
    void closesWithTheDocumentsRules()
    {
        AppFixture fixture;
        CTavrinDoc* document = fixture.Frame().ActiveDocument();
        QVERIFY(Open3d(fixture) != nullptr);
        fixture.Frame().ActiveChild()->close();
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
        QVERIFY(fixture.prompts.shown.empty());

        QVERIFY(Open3d(fixture) != nullptr);
        document->SetModifiedFlag(true);
        fixture.Frame().ChildFrames().front()->close();  // the report
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1 - 3-D Model"});
        QVERIFY(fixture.prompts.shown.empty());

        fixture.prompts.yesNoCancelAnswers = {Answer::Cancel};
        fixture.Frame().ActiveChild()->close();
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1 - 3-D Model"});
        QCOMPARE(fixture.prompts.Messages(Shown::YesNoCancel).size(), std::size_t{1});
    }

    // The dialog's fields as `tavra-cli solid`'s options; a refused one is
    // named and OK stays.
    void exportDialogReadsItsFields()
    {
        CSolidExportDlg dialog(170.0);
        QCOMPARE(dialog.HubDiameter()->placeholderText(), QStringLiteral("25.5"));
        std::optional<SolidExportChoice> choice = dialog.Choice();
        QVERIFY(choice.has_value());
        QVERIFY(choice->format == SolidFileFormat::stl);
        QVERIFY(!choice->options.hubDiameter.has_value());
        QCOMPARE(choice->tolerance, kDefaultMeshTolerance);

        dialog.Format()->setCurrentIndex(1);
        dialog.Blade()->setCurrentIndex(1);
        dialog.Section()->setText(QStringLiteral("NACA2412"));
        dialog.ThicknessRoot()->setText(QStringLiteral("14"));
        dialog.HubDiameter()->setText(QStringLiteral("30"));
        dialog.Rotation()->setCurrentIndex(1);
        dialog.Tolerance()->setText(QStringLiteral("0.05"));
        choice = dialog.Choice();
        QVERIFY(choice.has_value());
        QVERIFY(choice->format == SolidFileFormat::step);
        QVERIFY(choice->optimumBlade);
        QCOMPARE(std::get<NacaFourDigit>(choice->options.section).camber, 2);
        QCOMPARE(choice->options.thickness->root, 0.14);
        QCOMPARE(choice->options.thickness->tip, 0.08);
        QCOMPARE(*choice->options.hubDiameter, 30.0);
        QVERIFY(choice->options.rotation == BladeRotation::left);
        QCOMPARE(choice->tolerance, 0.05);

        dialog.Shaft()->setText(QStringLiteral("-3"));
        QVERIFY(!dialog.Choice().has_value());
        QCOMPARE(dialog.Refusal(), std::string("Shaft hole: Please enter a number above 0."));
        dialog.Shaft()->clear();
        dialog.Section()->setText(QString::fromStdString(File("missing.dat")));
        QVERIFY(!dialog.Choice().has_value());
        QVERIFY(dialog.Refusal().rfind("Section: " + File("missing.dat"), 0) == 0);
    }

    // File > Export 3-D Model...'s road: the save dialog proposes the
    // document's name, the file is written whole; a model that cannot be
    // made is shown with its reason and nothing is written.
    void exportsThroughTheSaveDialog()
    {
        AppFixture fixture;
        QVERIFY(fixture.MenuItem(QStringLiteral("&File"), QStringLiteral("Export 3-D &Model...")) != nullptr);
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        const std::string stl = File("prop.stl");
        fixture.prompts.saveAnswers = {stl};
        QVERIFY(ExportSolidModel(nullptr, fixture.prompts, document, SolidExportChoice{}));
        const std::vector<Shown>& shown = fixture.prompts.shown;
        QCOMPARE(shown.front().proposed, std::string("Tavras1.stl"));
        QCOMPARE(AdmeshFaults(AdmeshReport(stl)), std::string());

        SolidExportChoice step;
        step.format = SolidFileFormat::step;
        const std::string stepPath = File("prop.step");
        fixture.prompts.saveAnswers = {stepPath};
        QVERIFY(ExportSolidModel(nullptr, fixture.prompts, document, step));
        QVERIFY(ReadBytes(stepPath).rfind("ISO-10303-21;", 0) == 0);

        SolidExportChoice tooBig;
        tooBig.options.hubDiameter = 400.0;
        fixture.prompts.saveAnswers = {stl};
        fixture.prompts.yesNoAnswers = {true};  // replace
        const std::string before = ReadBytes(stl);
        QVERIFY(!ExportSolidModel(nullptr, fixture.prompts, document, tooBig));
        const std::vector<std::string> errors = fixture.prompts.Messages(Shown::Error);
        QCOMPARE(errors.size(), std::size_t{1});
        QVERIFY2(errors[0].find("The hub (400 mm) must be smaller") != std::string::npos, errors[0].c_str());
        QVERIFY(ReadBytes(stl) == before);
    }
};

TAVRA_UI_TEST(Model3dWindowTest);
#include "Model3dWindowTest.moc"
