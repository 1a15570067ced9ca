// Help > User Guide: the guide's pages as the program ships them, read
// offline in a window of its own; its links between pages and to headings
// are followed, its pictures shown.
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/help/UserGuideWindow.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

namespace {

CUserGuideWindow* GuideWindow(AppFixture& fixture)
{
    return fixture.Frame().findChild<CUserGuideWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

class UserGuideTest : public QObject {
    Q_OBJECT

private slots:
    void init() { AppFixture::ClearSettings(); }

    void helpMenuOpensTheGuideBesideTheProgram()
    {
        AppFixture fixture;
        QAction* item = fixture.MenuItem(QStringLiteral("&Help"), QStringLiteral("&User Guide\tF1"));
        QVERIFY(item != nullptr);
        item->trigger();
        AppFixture::Flush();
        CUserGuideWindow* window = GuideWindow(fixture);
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Tavra User Guide"));
        QVERIFY(fixture.prompts.shown.empty());
        CGuideBrowser* browser = window->Browser();
        QVERIFY2(browser->source().path().endsWith(QStringLiteral("/guide/docs/user-guide.md")),
                 qPrintable(browser->source().toString()));
        // The Markdown is read as Markdown: its title is a heading, not "# Tavra".
        const QTextBlock title = browser->document()->begin();
        QCOMPARE(title.text(), QStringLiteral("Tavra user guide"));
        QCOMPARE(title.blockFormat().headingLevel(), 1);
        // Its pictures are there.
        QVERIFY(!browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("screenshot.png")))
                     .toByteArray()
                     .isEmpty());

        // Asked again, the same window comes to the front.
        fixture.Trigger(CommandId::HelpUserGuide);
        QCOMPARE(fixture.Frame().findChildren<CUserGuideWindow*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }

    void linksGoToOtherPagesAndToHeadings()
    {
        AppFixture fixture;
        fixture.Trigger(CommandId::HelpUserGuide);
        CGuideBrowser* browser = GuideWindow(fixture)->Browser();
        browser->resize(800, 600);

        // A link as a click follows it: resolved against the page it is on.
        const auto follow = [browser](const char* link) {
            browser->setSource(browser->source().resolved(QUrl(QString::fromUtf8(link))));
            AppFixture::Flush();
        };
        follow("#the-two-blades-which-to-carve");
        QCOMPARE(browser->textCursor().block().text(), QStringLiteral("The two blades: which to carve"));
        QVERIFY(browser->verticalScrollBar()->value() > 0);

        follow("analysis.md#off-design-analysis");
        QVERIFY2(browser->source().path().endsWith(QStringLiteral("/docs/analysis.md")),
                 qPrintable(browser->source().toString()));
        QCOMPARE(browser->textCursor().block().text(), QStringLiteral("Off-design analysis"));
        QVERIFY(browser->isBackwardAvailable());

        follow("../README.md");
        QCOMPARE(browser->document()->begin().text(), QStringLiteral("Tavra"));
    }

    void headingAnchorsAreThePagesOwn()
    {
        QCOMPARE(HeadingAnchor(QStringLiteral("The two blades: which to carve")),
                 QStringLiteral("the-two-blades-which-to-carve"));
        QCOMPARE(HeadingAnchor(QStringLiteral("The command line: tavra-cli")),
                 QStringLiteral("the-command-line-tavra-cli"));
        QCOMPARE(HeadingAnchor(QStringLiteral("Blade, polar and measurement files")),
                 QStringLiteral("blade-polar-and-measurement-files"));
    }
};

TAVRA_UI_TEST(UserGuideTest);
#include "UserGuideTest.moc"
