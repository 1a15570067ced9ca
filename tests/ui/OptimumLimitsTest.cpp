// The optimum blade's limits of a document: set in the optimum-blade
// window's (or the 3-D window's) Limits dialog, kept by the document, taken
// by every window and export of its optimum blade, and proposed from the
// settings for the next document.
#include "export/DocumentOptimum.h"
#include "export/OptimumExports.h"
#include "optimum/OptimumBlade.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/model3d/SolidExport.h"
#include "ui/optimum/OptimumLimitsDlg.h"
#include "ui/optimum/OptimumView.h"
#include "ui/shell/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

COptimumView* OpenOptimum(AppFixture& fixture)
{
    QAction* item = fixture.MenuItem(QStringLiteral("&View"), QStringLiteral("&Optimum Blade"));
    if (item == nullptr)
        return nullptr;
    item->trigger();
    AppFixture::Flush();
    CChildFrame* active = fixture.Frame().ActiveChild();
    return active != nullptr ? dynamic_cast<COptimumView*>(active->ChildView()) : nullptr;
}

COptimumLimitsDlg* OpenLimits(COptimumView* view)
{
    view->LimitsButton()->click();
    AppFixture::Flush();
    return view->findChild<COptimumLimitsDlg*>();
}

OptimumOptions Printed(double thicknessMm, const char* material, double safetyFactor)
{
    OptimumOptions options;
    BuildableLimits limits = PrintingLimits(kDefaultNozzleDiameter);
    limits.minThickness = thicknessMm / 1000.0;
    limits.material = MaterialNamed(material);
    limits.leastSafetyFactor = safetyFactor;
    options.limits = limits;
    return options;
}

}  // namespace

class OptimumLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { AppFixture::ClearSettings(); }

    // Checked and taken, the limits make the window's blade the buildable
    // optimum, and the document's other windows and exports take the same
    // blade; unchecked, the unconstrained one again.
    void shapeEveryWindowsOptimumBlade()
    {
        AppFixture fixture;
        COptimumView* view = OpenOptimum(fixture);
        QVERIFY(view != nullptr);
        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        QCOMPARE(view->LimitsLabel()->text(),
                 QStringLiteral("The minimum-induced-loss blade, without the limits of making it. "
                                "The optimum blade is thinner than 0.8 mm between 10 and 80 mm from "
                                "the axis, 0.12 mm at its thinnest (at 80 mm): too thin to make; the "
                                "buildable optimum widens it to that thickness."));

        COptimumLimitsDlg* dialog = OpenLimits(view);
        QVERIFY(dialog != nullptr);
        QVERIFY(!dialog->Buildable()->isChecked());
        QVERIFY(!dialog->MinThickness()->isEnabled());
        QCOMPARE(dialog->MinThickness()->text(), QStringLiteral("0.8"));  // printing's
        QCOMPARE(dialog->Material()->currentText(), QStringLiteral("PLA"));
        dialog->Buildable()->setChecked(true);
        // Carving's defaults, then back to printing's.
        dialog->Making()->setCurrentIndex(1);
        emit dialog->Making()->activated(1);
        QCOMPARE(dialog->MinThickness()->text(), QStringLiteral("2"));
        QCOMPARE(dialog->Material()->currentText(), QStringLiteral("beech"));
        dialog->Making()->setCurrentIndex(0);
        emit dialog->Making()->activated(0);
        QCOMPARE(dialog->MinThickness()->text(), QStringLiteral("0.8"));
        QCOMPARE(dialog->Material()->currentText(), QStringLiteral("PLA"));
        QVERIFY(dialog->MinThickness()->isEnabled());
        dialog->MinThickness()->setText(QStringLiteral("1"));
        dialog->Material()->setCurrentText(QStringLiteral("PETG"));
        dialog->SafetyFactor()->setText(QStringLiteral("2.5"));
        dialog->accept();
        AppFixture::Flush();

        const OptimumBlade expected = DesignOptimumBlade(document.m_case, Printed(1.0, "PETG", 2.5));
        QVERIFY(view->Optimum().Designed());
        QCOMPARE(view->Optimum().blade.stations.front().chord, expected.stations.front().chord);
        QCOMPARE(DocumentOptimumBlade(document).stations.back().chord, expected.stations.back().chord);
        const QString label = view->LimitsLabel()->text();
        QVERIFY2(label.startsWith(QStringLiteral("The buildable optimum: at least 1 mm thick and 0 mm "
                                                 "wide from a hub radius of 5 mm, in PETG with a least "
                                                 "safety factor of 2.5 (2.5")),
                 qPrintable(label));
        QVERIFY2(label.contains(QStringLiteral("at rest at 24000 rev/min")), qPrintable(label));
        // The 3-D window's optimum blade is the same, its sections as thick.
        const BladeDescription solid = ChosenBlade(document, true);
        QCOMPARE(solid.stations.front().chord, expected.stations.front().chord * 1000.0);
        SolidExportChoice choice;
        choice.optimumBlade = true;
        QCOMPARE(ChosenSolidOptions(document, choice).minThickness, 1.0);

        dialog = OpenLimits(view);
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->Buildable()->isChecked());
        QCOMPARE(dialog->SafetyFactor()->text(), QStringLiteral("2.5"));
        dialog->Buildable()->setChecked(false);
        dialog->accept();
        AppFixture::Flush();
        QCOMPARE(view->Optimum().blade.stations.front().chord,
                 DesignOptimumBlade(document.m_case).stations.front().chord);
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // A refused entry names its field with the command line's sentence, and
    // OK stays on the dialog; the document keeps what it had.
    void refusesWhatTheCommandLineRefuses()
    {
        AppFixture fixture;
        COptimumView* view = OpenOptimum(fixture);
        QVERIFY(view != nullptr);
        COptimumLimitsDlg* dialog = OpenLimits(view);
        QVERIFY(dialog != nullptr);
        dialog->Buildable()->setChecked(true);
        const struct {
            QLineEdit* field;
            const char* text;
            const char* says;
        } rows[] = {
            {dialog->MinThickness(), "thin", "Least thickness: Please enter a number."},
            {dialog->MinChord(), "300", "Least chord: Please enter a number between 0 and 200."},
            {dialog->SafetyFactor(), "0.5", "Least safety factor: Please enter a number between 1 and 20."},
        };
        for (const auto& row : rows) {
            const QString kept = row.field->text();
            row.field->setText(QString::fromLatin1(row.text));
            dialog->accept();
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->Refusal(), std::string(row.says));
            row.field->setText(kept);
        }
        QVERIFY(!OptimumLimitsOf(*fixture.Frame().ActiveDocument()).limits);
        dialog->reject();
    }

    // What a builder's process is outlives the document: the next document's
    // dialog proposes the limits last taken, not yet switched on.
    void proposesTheLimitsLastTaken()
    {
        {
            AppFixture fixture;
            COptimumLimitsDlg* dialog = OpenLimits(OpenOptimum(fixture));
            QVERIFY(dialog != nullptr);
            dialog->Buildable()->setChecked(true);
            dialog->MinThickness()->setText(QStringLiteral("2"));
            dialog->HubRadius()->setText(QStringLiteral("9"));
            dialog->Material()->setCurrentText(QStringLiteral("beech"));
            dialog->accept();
            AppFixture::Flush();
        }
        AppFixture fixture;
        COptimumLimitsDlg* dialog = OpenLimits(OpenOptimum(fixture));
        QVERIFY(dialog != nullptr);
        QVERIFY(!dialog->Buildable()->isChecked());
        QCOMPARE(dialog->MinThickness()->text(), QStringLiteral("2"));
        QCOMPARE(dialog->HubRadius()->text(), QStringLiteral("9"));
        QCOMPARE(dialog->Material()->currentText(), QStringLiteral("beech"));
        QVERIFY(!OptimumLimitsOf(*fixture.Frame().ActiveDocument()).limits);
        dialog->reject();
    }
};

TAVRA_UI_TEST(OptimumLimitsTest);
#include "OptimumLimitsTest.moc"
