// The 3-D model window and File > Export 3-D Model...: the menu items, the
// model following every recompute, the window closing by the document's
// rules, the options the window and the export share, and the export road
// (save dialog, atomic write, failures in the exclamation box). On the offscreen platform Qt 3D draws nothing, so the
// window's model data is what is checked here; the picture in the user guide is
// made under Xvfb (scripts/model3d-shot.sh).
#include "tests/support/AdmeshReport.h"
#include "tests/support/TempDir.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "input/FieldText.h"
#include "sections/NacaSection.h"
#include "ui/model3d/Model3dView.h"
#include "ui/model3d/SolidChoices.h"
#include "ui/model3d/SolidExport.h"
#include "ui/model3d/SolidExportDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <Qt3DRender/QCamera>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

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

// The model's length along the axis: the hub's thickness where the hub is
// longer than the blades are deep.
double MeshLength(const SolidMesh& mesh)
{
    float low = 0.0f;
    float high = 0.0f;
    for (std::size_t i = 2; i < mesh.positions.size(); i += 3) {
        low = std::min(low, mesh.positions[i]);
        high = std::max(high, mesh.positions[i]);
    }
    return static_cast<double>(high) - static_cast<double>(low);
}

// The window's "Options..." dialog, opened as a person opens it.
CSolidExportDlg* OpenOptions(CModel3dView& view)
{
    view.OptionsAction()->trigger();
    return qobject_cast<CSolidExportDlg*>(QApplication::activeModalWidget());
}

void ClickOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    AppFixture::Flush();
}

// File > Export 3-D Model... with the options dialog handed to look; an
// accepted dialog goes on to the save dialog, which the prompts cancel.
void ExportThroughDialog(AppFixture& fixture, const std::function<void(CSolidExportDlg&)>& look)
{
    bool looked = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<CSolidExportDlg*>(QApplication::activeModalWidget())) {
            looked = true;
            look(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    fixture.prompts.saveAnswers = {""};
    fixture.Trigger(CommandId::FileExportModel3d);
    QVERIFY(looked);
}

// Where the camera stands, looks and which way is up.
struct CameraPose {
    QVector3D position;
    QVector3D viewCenter;
    QVector3D up;
    bool operator==(const CameraPose&) const = default;
};

CameraPose PoseOf(const Qt3DRender::QCamera& camera)
{
    return {camera.position(), camera.viewCenter(), camera.upVector()};
}

// The camera framed for the model shown: looking at the axis's centre from
// 3.5 of the model's radii, ahead and to one side.
bool FramedFor(const CModel3dView& view)
{
    const float radius = static_cast<float>(MeshDiameter(view.Mesh()) / 2.0);
    const CameraPose pose = PoseOf(*view.Camera());
    const QVector3D framed(radius * 1.2f, -radius * 2.4f, radius * 2.2f);
    return pose.viewCenter == QVector3D() && (pose.position - framed).length() < 1e-4f * radius &&
           pose.up == QVector3D(0.0f, 0.0f, 1.0f);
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

    // Options chosen in the window make its model and become the document's:
    // the export proposes them, and what the export's dialog takes shows in
    // the window. Another document keeps the defaults.
    void windowAndExportShareTheDocumentsOptions()
    {
        AppFixture fixture;
        CModel3dView* view = Open3d(fixture);
        QVERIFY(view != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 1, kModelTimeout);
        QVERIFY(!view->BuiltChoice().options.hubThickness.has_value());
        QVERIFY(view->StatusText().startsWith(
            QStringLiteral("The report's blade, NACA 4412 sections 12 % to 8 % thick, hub 25.5 mm, at least 13.6 mm long")));
        const std::size_t defaultTriangles = view->Mesh().TriangleCount();
        QVERIFY(MeshLength(view->Mesh()) < 80.0);  // the blades; the hubs below are longer

        CSolidExportDlg* options = OpenOptions(*view);
        QVERIFY(options != nullptr);
        QCOMPARE(options->windowTitle(), QStringLiteral("3-D Model Options"));
        QVERIFY(!options->Format()->isVisibleTo(options));  // the file's, not the model's
        QVERIFY(options->HubThickness()->isVisibleTo(options));
        QCOMPARE(options->Section()->text(), QStringLiteral("naca4412"));
        options->Section()->setText(QStringLiteral("naca0009"));
        options->HubThickness()->setText(QStringLiteral("100"));
        options->Rotation()->setCurrentIndex(1);
        ClickOk(*options);
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 2, kModelTimeout);
        QVERIFY(view->Problem().empty());
        QCOMPARE(std::get<NacaFourDigit>(view->BuiltChoice().options.section).thickness, 9);
        QVERIFY(view->BuiltChoice().options.rotation == BladeRotation::left);
        QVERIFY(std::fabs(MeshLength(view->Mesh()) - 100.0) < 1e-3);
        QVERIFY(view->Mesh().TriangleCount() != defaultTriangles);
        QVERIFY(view->StatusText().startsWith(QStringLiteral("The report's blade, NACA 0009 sections 9 % to 6 % thick")));

        ExportThroughDialog(fixture, [](CSolidExportDlg& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Export 3-D Model"));
            QCOMPARE(dialog.Section()->text(), QStringLiteral("naca0009"));
            QCOMPARE(dialog.HubThickness()->text(), QStringLiteral("100"));
            QCOMPARE(dialog.HubDiameter()->text(), QString());
            QCOMPARE(dialog.Rotation()->currentIndex(), 1);
            QCOMPARE(dialog.Blade()->currentIndex(), 0);
            dialog.Blade()->setCurrentIndex(1);
            dialog.HubThickness()->setText(QStringLiteral("90"));
            dialog.Format()->setCurrentIndex(1);
            ClickOk(dialog);
        });
        QCOMPARE(fixture.prompts.shown.back().proposed, std::string("Tavras1.step"));
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 3, kModelTimeout);
        QVERIFY(view->Problem().empty());
        QVERIFY(view->BuiltChoice().optimumBlade);
        QVERIFY(std::fabs(MeshLength(view->Mesh()) - 90.0) < 1e-3);
        QVERIFY(view->StatusText().startsWith(QStringLiteral("The optimum blade, NACA 0009")));

        // The window's dialog proposes what the export took, the format too
        // (kept for the next export though not shown).
        options = OpenOptions(*view);
        QVERIFY(options != nullptr);
        QCOMPARE(options->Blade()->currentIndex(), 1);
        QCOMPARE(options->HubThickness()->text(), QStringLiteral("90"));
        options->reject();
        AppFixture::Flush();
        QVERIFY(SolidChoiceOf(*view->GetDocument()).format == SolidFileFormat::step);

        // A second document, and a second window of it: today's defaults.
        fixture.Trigger(CommandId::FileNew);
        CModel3dView* other = Open3d(fixture);
        QVERIFY(other != nullptr && other != view);
        QTRY_COMPARE_WITH_TIMEOUT(other->Builds(), 1, kModelTimeout);
        QVERIFY(!other->BuiltChoice().optimumBlade);
        QVERIFY(!other->BuiltChoice().options.hubThickness.has_value());
        QCOMPARE(view->Builds(), 3);
    }

    // A section file: one that reads is used; one that cannot be read is
    // refused in the window's dialog as in the export's, and the model stays.
    // A choice whose model cannot be made keeps the last model beside the
    // reason, until the case itself changes.
    void refusedOptionsKeepTheLastModel()
    {
        AppFixture fixture;
        CModel3dView* view = Open3d(fixture);
        QVERIFY(view != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 1, kModelTimeout);

        std::string thin = "THIN 0009\n";
        for (const SectionPoint& p : NacaOutline({0, 0, 9}, 0.09, 30))
            thin += FormatDoubleField(p.x) + " " + FormatDoubleField(p.y) + "\n";
        WriteBytes(File("thin.dat"), thin);
        CSolidExportDlg* options = OpenOptions(*view);
        QVERIFY(options != nullptr);
        options->Section()->setText(QString::fromStdString(File("thin.dat")));
        ClickOk(*options);
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 2, kModelTimeout);
        QVERIFY(view->Problem().empty());
        QCOMPARE(std::get<SectionCoordinates>(view->BuiltChoice().options.section).name, std::string("THIN 0009"));
        QVERIFY(view->StatusText().startsWith(QStringLiteral("The report's blade, THIN 0009 sections, hub")));
        const SolidMesh good = view->Mesh();

        const std::string bad = File("bad.dat");
        WriteBytes(bad, "BAD\n1 0\n0.5 0.1\n0.2 O.1\n");
        CSolidExportDlg exportDialog(170.0);
        exportDialog.Section()->setText(QString::fromStdString(bad));
        QVERIFY(!exportDialog.Choice().has_value());
        QCOMPARE(exportDialog.Refusal(),
                 "Section: " + bad + ", line 4: expected two numbers, x and y, not \"0.2 O.1\".");
        options = OpenOptions(*view);
        QVERIFY(options != nullptr);
        options->Section()->setText(QString::fromStdString(bad));
        ClickOk(*options);
        QVERIFY(options->isVisible());
        QCOMPARE(options->findChild<QLabel*>(QStringLiteral("refusal"))->text().toStdString(), exportDialog.Refusal());
        options->reject();
        AppFixture::Flush();
        QCOMPARE(view->Builds(), 2);
        QVERIFY(!view->Building());
        QVERIFY(view->Mesh().positions == good.positions);
        QCOMPARE(SolidChoiceOf(*view->GetDocument()).sectionEntry, File("thin.dat"));

        options = OpenOptions(*view);
        QVERIFY(options != nullptr);
        options->HubDiameter()->setText(QStringLiteral("400"));
        ClickOk(*options);
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 3, kModelTimeout);
        QVERIFY(view->Problem().rfind("The hub (400 mm) must be smaller", 0) == 0);
        QVERIFY(view->Mesh().positions == good.positions);
        QVERIFY(view->StatusText().endsWith(QStringLiteral(" The model before these options stays in view.")));

        // The case changes: the old model is not of it.
        CTavrinDoc& document = *view->GetDocument();
        document.m_case.m_diameter = 0.2;
        document.Recompute();
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 4, kModelTimeout);
        QVERIFY(view->Problem().rfind("The hub (400 mm) must be smaller", 0) == 0);
        QCOMPARE(view->Mesh().TriangleCount(), std::size_t{0});
    }

    // The camera the user turned, zoomed and moved stays while the options
    // and the case change, and while a case has no model; it is framed for
    // the window's first model, and anew for a model more than twice or less
    // than a quarter of the size it was framed for.
    void keepsTheUsersCameraAcrossRebuilds()
    {
        AppFixture fixture;
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        CModel3dView* view = Open3d(fixture);
        QVERIFY(view != nullptr && view->Camera() != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 1, kModelTimeout);
        QVERIFY(FramedFor(*view));
        QVERIFY(std::fabs(view->Camera()->position().length() - 85.0f * 3.4699f) < 0.1f);

        // As the mouse does: turn about the centre, zoom in, move the target.
        Qt3DRender::QCamera& camera = *view->Camera();
        camera.panAboutViewCenter(35.0f);
        camera.tiltAboutViewCenter(-20.0f);
        camera.translate(QVector3D(0.0f, 0.0f, 200.0f), Qt3DRender::QCamera::DontTranslateViewCenter);
        camera.translate(QVector3D(8.0f, -3.0f, 0.0f));
        const CameraPose users = PoseOf(camera);
        QVERIFY(!FramedFor(*view));
        QVERIFY(users.viewCenter != QVector3D());

        CSolidExportDlg* options = OpenOptions(*view);
        QVERIFY(options != nullptr);
        options->HubThickness()->setText(QStringLiteral("30"));
        ClickOk(*options);
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 2, kModelTimeout);
        QCOMPARE(view->BuiltChoice().options.hubThickness.value_or(0.0), 30.0);
        QVERIFY(PoseOf(camera) == users);

        int builds = 2;
        const auto rebuildWith = [&](double diameter, std::uint32_t blades) {
            document.m_case.m_diameter = diameter;
            document.m_case.m_numBlades = blades;
            document.Recompute();
            ++builds;
            return QTest::qWaitFor([&] { return view->Builds() == builds; }, kModelTimeout);
        };
        QVERIFY(rebuildWith(0.3, 2));  // 1.76 times the size framed for
        QVERIFY(std::fabs(MeshDiameter(view->Mesh()) - 300.0) < 0.1);
        QVERIFY(PoseOf(camera) == users);
        QVERIFY(rebuildWith(0.3, 0));
        QCOMPARE(view->Mesh().TriangleCount(), std::size_t{0});
        QVERIFY(PoseOf(camera) == users);
        QVERIFY(rebuildWith(0.17, 3));
        QVERIFY(view->Problem().empty());
        QVERIFY(PoseOf(camera) == users);

        QVERIFY(rebuildWith(0.4, 3));  // 2.35 times
        QVERIFY(FramedFor(*view));
        camera.panAboutViewCenter(-50.0f);
        const CameraPose turned = PoseOf(camera);
        QVERIFY(rebuildWith(0.11, 3));  // 0.28 times: still in view
        QVERIFY(PoseOf(camera) == turned);
        QVERIFY(rebuildWith(0.09, 3));  // 0.23 times: a speck
        QVERIFY(FramedFor(*view));
        camera.tiltAboutViewCenter(15.0f);
        const CameraPose tilted = PoseOf(camera);

        // A window whose first case has no model frames its first model,
        // while the other window of the document keeps its camera.
        QVERIFY(rebuildWith(0.17, 0));
        CModel3dView* second = Open3d(fixture);
        QVERIFY(second != nullptr && second != view);
        QTRY_COMPARE_WITH_TIMEOUT(second->Builds(), 1, kModelTimeout);
        QCOMPARE(second->Mesh().TriangleCount(), std::size_t{0});
        QVERIFY(second->Camera() != view->Camera());
        QVERIFY(rebuildWith(0.17, 2));  // 1.9 times the 90 mm the first was framed for
        QTRY_COMPARE_WITH_TIMEOUT(second->Builds(), 2, kModelTimeout);
        QVERIFY(FramedFor(*second));
        QVERIFY(PoseOf(camera) == tilted);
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

        // The empty thickness stands for the NACA name's, and says so; a
        // coordinates file keeps its own.
        dialog.Section()->setText(QStringLiteral("naca2415"));
        QCOMPARE(dialog.ThicknessTip()->placeholderText(), QStringLiteral("10"));
        QCOMPARE(dialog.Choice()->options.thickness->tip, 0.1);
        dialog.Section()->setText(QStringLiteral("clarky.dat"));
        QVERIFY(!dialog.ThicknessRoot()->isEnabled() && !dialog.ThicknessTip()->isEnabled());
        QCOMPARE(dialog.ThicknessTip()->placeholderText(), QString());
        dialog.Section()->setText(QStringLiteral("NACA2412"));
        QVERIFY(dialog.ThicknessRoot()->isEnabled());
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

    // The dialog refuses what `tavra-cli solid` refuses, with its sentence
    // after the field's name; the edges it takes are taken.
    void exportDialogRefusesWhatTheCommandLineRefuses_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("refusal");  // empty: taken
        const QString thickest = QStringLiteral(": a thickness is at most 50 percent of the chord.");
        const QString naca = QStringLiteral(
            "Section: expected naca and four or five digits (naca4412, naca23012), a section of the "
            "library (clarky, e63, e193, mh32, s1223, sd7037, naca4412, apc12) or a coordinates file "
            "(.dat, Selig or Lednicer format).");
        QTest::newRow("hub thickness 60 %") << "thicknessRoot" << "60" << "Thickness at the hub" + thickest;
        QTest::newRow("tip thickness 50.5 %") << "thicknessTip" << "50.5" << "Thickness at the tip" + thickest;
        QTest::newRow("thickness 50 %") << "thicknessRoot" << "50" << "";
        QTest::newRow("thickness 1e3 %") << "thicknessTip" << "1e3" << "Thickness at the tip" + thickest;
        QTest::newRow("thickness 0") << "thicknessRoot" << "0"
                                     << "Thickness at the hub: Please enter a number above 0.";
        QTest::newRow("hub not a number") << "hubDiameter" << "2S" << "Hub diameter: Please enter a number.";
        QTest::newRow("shaft nan") << "shaft" << "nan" << "Shaft hole: Please enter a number.";
        QTest::newRow("too long") << "hubThickness" << "25.0000000000000000000000000000xyz"
                                  << "Hub thickness: Please enter at most 31 characters.";
        QTest::newRow("tolerance 9") << "tolerance" << "9"
                                     << "STL tolerance: Please enter a number between 0.001 and 5.";
        QTest::newRow("tolerance 0.0009") << "tolerance" << "0.0009"
                                          << "STL tolerance: Please enter a number between 0.001 and 5.";
        QTest::newRow("tolerance 5") << "tolerance" << "5" << "";
        QTest::newRow("tolerance 0.001") << "tolerance" << "0.001" << "";
        QTest::newRow("section naca44") << "section" << "naca44" << naca;
        QTest::newRow("section NACA 4412, the library's name") << "section" << "NACA 4412" << "";
        QTest::newRow("section empty") << "section" << "" << naca;
        QTest::newRow("section NACA0012") << "section" << "NACA0012" << "";
    }

    void exportDialogRefusesWhatTheCommandLineRefuses()
    {
        QFETCH(QString, field);
        QFETCH(QString, entry);
        QFETCH(QString, refusal);
        CSolidExportDlg dialog(170.0);
        auto* edit = dialog.findChild<QLineEdit*>(field);
        QVERIFY(edit != nullptr);
        edit->setText(entry);
        const std::optional<SolidExportChoice> choice = dialog.Choice();
        QCOMPARE(QString::fromStdString(dialog.Refusal()), refusal);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("refusal"))->text(), refusal);
        QCOMPARE(choice.has_value(), refusal.isEmpty());
        dialog.open();
        ClickOk(dialog);
        QCOMPARE(dialog.isVisible(), !refusal.isEmpty());
        if (choice && field == QLatin1String("thicknessRoot"))
            QCOMPARE(choice->options.thickness->root, entry.toDouble() / 100.0);
    }

    // The window's dialog refuses the same: OK stays, no model is made.
    void windowsDialogRefusesAThicknessAbove50Percent()
    {
        AppFixture fixture;
        CModel3dView* view = Open3d(fixture);
        QVERIFY(view != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 1, kModelTimeout);
        CSolidExportDlg* options = OpenOptions(*view);
        QVERIFY(options != nullptr);
        options->ThicknessTip()->setText(QStringLiteral("55"));
        ClickOk(*options);
        QVERIFY(options->isVisible());
        QCOMPARE(options->Refusal(), std::string("Thickness at the tip: a thickness is at most 50 percent of the chord."));
        options->ThicknessTip()->setText(QStringLiteral("45"));
        ClickOk(*options);
        QTRY_COMPARE_WITH_TIMEOUT(view->Builds(), 2, kModelTimeout);
        QCOMPARE(view->BuiltChoice().options.thickness->tip, 0.45);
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
