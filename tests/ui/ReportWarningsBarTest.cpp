// The band above the report: what the report's blade does against the drag,
// or why the case cannot be flown, with the optimum blade and the trim one
// click away; and the same sentences printed under the report.
#include "export/CaseWarnings.h"
#include "export/ReportWarnings.h"
#include "tests/ui/AppFixture.h"
#include "tests/ui/InputDialogDriver.h"
#include "tests/ui/PdfInfo.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/dialogs/AircraftDataDlg.h"
#include "ui/optimum/OptimumView.h"
#include "ui/performance/PerformanceView.h"
#include "ui/report/ReportWarningsBar.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/ChildFrame.h"
#include "ui/shell/QtText.h"

#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr const char* kDefaultSentence =
    "This blade gives 3.4 times the drag (13.79 N against 4.06 N). Carve the optimum blade, or set every "
    "station 4.9 deg flatter.";

void EnterImpossibleCase(AppFixture& fixture)
{
    auto* dialog = qobject_cast<CAircraftDataDlg*>(input_dialogs::Open(fixture, CommandId::EditAircraftData));
    QVERIFY(dialog != nullptr);
    input_dialogs::Type(dialog->AirspeedEdit(), QStringLiteral("200"));
    input_dialogs::Type(dialog->EngineSpeedEdit(), QStringLiteral("50"));
    input_dialogs::Type(dialog->DragAreaEdit(), QStringLiteral("2000"));
    input_dialogs::ClickOk(dialog);
}

// All the text a PDF's pages hold, their line breaks and runs of blanks made
// single spaces, so that a wrapped sentence reads as one.
QString PdfText(const QString& path, int pages)
{
    QString text;
    for (int page = 1; page <= pages; ++page)
        text += ReadPdfPageText(path, page) + QLatin1Char(' ');
    return text.simplified();
}

}  // namespace

class ReportWarningsBarTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init() { AppFixture::ClearSettings(); }

    // The default case's window says at once that its blade gives 3.4
    // times the drag, above the report, whose scroll area starts below it.
    void defaultCaseSaysItsBladeGivesTooMuchThrust()
    {
        AppFixture fixture;
        CTavrinView* view = fixture.Frame().ActiveView();
        QVERIFY(view != nullptr);
        CReportWarningsBar* bar = view->WarningsBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->Sentences().size(), std::size_t{1});
        QCOMPARE(bar->Sentences().front()->text(), QString::fromUtf8(kDefaultSentence));
        QVERIFY(bar->OptimumButton()->isVisible());
        QVERIFY(bar->TrimButton()->isVisible());
        QVERIFY(bar->height() > 0);
        QCOMPARE(view->viewport()->geometry().top(), bar->geometry().bottom() + 1);
    }

    // Each button opens its window on the band's own document, even when
    // another document's window was in front.
    void buttonsOpenTheOptimumBladeAndTheTrim()
    {
        AppFixture fixture;
        CChildFrame* first = fixture.Frame().ActiveChild();
        CTavrinView* view = fixture.Frame().ActiveView();
        fixture.Trigger(CommandId::FileNew);
        QVERIFY(fixture.Frame().ActiveChild() != first);

        QTest::mouseClick(view->WarningsBar()->OptimumButton(), Qt::LeftButton);
        AppFixture::Flush();
        auto* optimum = dynamic_cast<COptimumView*>(fixture.Frame().ActiveChild()->ChildView());
        QVERIFY(optimum != nullptr);
        QCOMPARE(optimum->GetDocument(), view->GetDocument());

        QTest::mouseClick(view->WarningsBar()->TrimButton(), Qt::LeftButton);
        AppFixture::Flush();
        auto* performance = dynamic_cast<CPerformanceView*>(fixture.Frame().ActiveChild()->ChildView());
        QVERIFY(performance != nullptr);
        QCOMPARE(performance->GetDocument(), view->GetDocument());
    }

    // An impossible case (200 m/s at 50 rev/s) says why in the inputs' words,
    // offers nothing to carve, and in a window 320 pixels wide the sentence
    // wraps over lines inside the window rather than running past its edge.
    void impossibleCaseWrapsInANarrowWindow()
    {
        AppFixture fixture;
        EnterImpossibleCase(fixture);
        CTavrinView* view = fixture.Frame().ActiveView();
        CReportWarningsBar* bar = view->WarningsBar();
        const std::optional<std::string> why = WhyNotFlyableAsDesigned(*view->GetDocument());
        QVERIFY(why.has_value());
        QCOMPARE(bar->Sentences().size(), std::size_t{1});
        QCOMPARE(bar->Sentences().front()->text(), ToQString(*why));
        QVERIFY(!bar->OptimumButton()->isVisible());
        QVERIFY(!bar->TrimButton()->isVisible());

        fixture.Frame().ActiveChild()->resize(320, 400);
        AppFixture::Flush();
        QLabel* label = bar->Sentences().front();
        const int lineHeight = label->fontMetrics().height();
        QVERIFY2(label->height() >= 3 * lineHeight, qPrintable(QString::number(label->height())));
        QVERIFY(label->mapTo(view, QPoint(label->width(), 0)).x() <= view->width());
        QCOMPARE(view->viewport()->geometry().top(), bar->geometry().bottom() + 1);

        // Back to a case that can be flown, the band says so again.
        auto* dialog = qobject_cast<CAircraftDataDlg*>(input_dialogs::Open(fixture, CommandId::EditAircraftData));
        input_dialogs::Type(dialog->AirspeedEdit(), QStringLiteral("50"));
        input_dialogs::Type(dialog->EngineSpeedEdit(), QStringLiteral("400"));
        input_dialogs::Type(dialog->DragAreaEdit(), QStringLiteral("30"));
        input_dialogs::ClickOk(dialog);
        QCOMPARE(bar->Sentences().front()->text(), QString::fromUtf8(kDefaultSentence));
    }

    // On paper and in the PDF the same sentences stand under the report;
    // the report's own text is all there as well.
    void warningsArePrintedUnderTheReport()
    {
        struct Case {
            const char* name;
            bool impossible;
        };
        for (const Case c : {Case{"default case", false}, Case{"impossible case", true}}) {
            const QString pdf = m_dir.filePath(QStringLiteral("warned.pdf"));
            QFile::remove(pdf);
            AppFixture fixture;
            if (c.impossible)
                EnterImpossibleCase(fixture);
            fixture.PrintToPdf(pdf, QPageLayout::Portrait);
            fixture.prompts.printDialogAnswers = {true};
            fixture.Trigger(CommandId::FilePrint);
            const PdfInfo info = ReadPdfInfo(pdf);
            if (info.pages < 0)
                QSKIP("pdfinfo (poppler-utils) is needed to read the printed PDF");
            QCOMPARE(info.pages, 1);
            const QString text = PdfText(pdf, info.pages);
            const ReportWarnings warnings = WarningsOfReport(*fixture.Frame().ActiveDocument());
            QVERIFY2(!warnings.sentences.empty(), c.name);
            for (const std::string& sentence : warnings.sentences)
                QVERIFY2(text.contains(ToQString(sentence)), qPrintable(text));
            QVERIFY2(text.indexOf(QStringLiteral("Tip")) < text.indexOf(ToQString(warnings.sentences.front())),
                     c.name);
        }
    }
};

TAVRA_UI_TEST(ReportWarningsBarTest);
#include "ReportWarningsBarTest.moc"
