// The shell as the person sees it: titles, menus in each state, the New
// numbering, the toolbar, the status bar, window sizes and the About box.
#include "tests/ui/AppFixture.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/report/TavrinView.h"
#include "ui/shell/AboutDlg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

const QStringList kDocumentMenuTitles = {"&File", "&Edit", "&View", "&Window", "&Help", "Input Data"};
const QStringList kNoDocumentMenuTitles = {"&File", "&View", "&Help"};

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void init() { AppFixture::ClearSettings(); }

    // Starting without arguments: one child window with the default case,
    // menu 129, the toolbar and "Ready".
    void startsWithOneNewDocument()
    {
        AppFixture fixture;
        QVERIFY(fixture.started);
        CMainFrame& frame = fixture.Frame();
        QVERIFY(frame.isVisible());
        QCOMPARE(frame.windowTitle(), QStringLiteral("tavrin - Tavras1"));
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
        QCOMPARE(fixture.MenuTitles(), kDocumentMenuTitles);
        QVERIFY(frame.ToolBar()->isVisible());
        QVERIFY(frame.statusBar()->isVisible());
        QCOMPARE(frame.MessagePane()->text(), QStringLiteral("Ready"));
        QVERIFY(!fixture.app->DocManager().Documents().front()->IsModified());
        QVERIFY(fixture.prompts.shown.empty());
        // A first run opens at a size that suits the screen.
        const QRect available = frame.screen()->availableGeometry();
        QVERIFY(available.contains(frame.geometry()));
        QVERIFY(frame.width() >= available.width() * 3 / 4 && frame.height() >= available.height() * 3 / 4);
    }

    // Every item of menu 129 and of menu 128, in order, with its text.
    void menuItemsInEachState()
    {
        AppFixture fixture;
        const QStringList file129 = {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Import Propeller...", "&Close",
                                     "Save &As...",
                                     "Export Stations (CSV)...", "Export Report (PDF)...",
                                     "Export Blade Template (PDF)...", "Export Blade Template (SVG)...",
                                     "Export Optimum Blade (CSV)...", "Export Optimum Blade Template (PDF)...",
                                     "Export Optimum Blade Template (SVG)...", "Export 3-D &Model...", "",
                                     "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "",
                                     "Recent File", "", "E&xit"};
        QCOMPARE(AppFixture::ItemTexts(fixture.Popup("&File")), file129);
        QCOMPARE(AppFixture::ItemTexts(fixture.Popup("&Edit")),
                 (QStringList{"&Undo\tCtrl+Z", "", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"}));
        QCOMPARE(AppFixture::ItemTexts(fixture.Popup("&View")),
                 (QStringList{"&Toolbar", "&Status Bar", "&Blade Plots", "&Performance", "&Optimum Blade",
                              "&3-D Model", "&Drive"}));
        QStringList window = AppFixture::ItemTexts(fixture.Popup("&Window"));
        QCOMPARE(window.mid(0, 4), (QStringList{"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}));
        QCOMPARE(window.mid(4), (QStringList{"", "&1 Tavras1"}));  // the open windows follow
        QCOMPARE(AppFixture::ItemTexts(fixture.Popup("&Help")),
                 (QStringList{"&User Guide\tF1", "&About tavrin..."}));
        QCOMPARE(AppFixture::ItemTexts(fixture.Popup("Input Data")),
                 (QStringList{"Case Name  / Atmosphere", "Aircraft  Data", "Propeller Data"}));
        // The placeholder of the recent files is greyed while the list is empty.
        for (QAction* action : fixture.Popup("&File")->actions())
            if (action->text() == QLatin1String("Recent File"))
                QVERIFY(!action->isEnabled());

        // Closing the last window: menu 128, without Edit, Window or Input Data.
        fixture.Trigger(CommandId::FileClose);
        QVERIFY(fixture.ChildTitles().isEmpty());
        QCOMPARE(fixture.MenuTitles(), kNoDocumentMenuTitles);
        QCOMPARE(AppFixture::ItemTexts(fixture.Popup("&File")),
                 (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Import Propeller...", "", "P&rint Setup...", "",
                              "Recent File", "", "E&xit"}));
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin"));
        QCOMPARE(fixture.Frame().menuBar()->actions().size(), 3);

        fixture.Trigger(CommandId::FileNew);
        QCOMPARE(fixture.MenuTitles(), kDocumentMenuTitles);
    }

    // New documents are numbered in the order they are made during the run.
    void newDocumentsAreNumbered()
    {
        AppFixture fixture;
        fixture.Trigger(CommandId::FileNew);
        fixture.Trigger(CommandId::FileNew);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras2", "Tavras3"}));
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - Tavras3"));

        fixture.Frame().MdiArea()->setActiveSubWindow(fixture.Frame().ChildFrames()[1]);
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - Tavras2"));
        fixture.Trigger(CommandId::FileClose);
        fixture.Trigger(CommandId::FileNew);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras3", "Tavras4"}));
        QCOMPARE(fixture.app->DocManager().Documents().size(), std::size_t{3});
    }

    // A second window on a document: both numbered, one document; closing
    // one leaves the other unnumbered and asks nothing.
    void newWindowOnTheSameDocument()
    {
        AppFixture fixture;
        CTavrinDoc* document = fixture.app->DocManager().Documents().front();
        document->Recompute();  // modified
        fixture.Trigger(CommandId::WindowNew);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1:1", "Tavras1:2"}));
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - Tavras1"));
        QCOMPARE(document->GetViews().size(), std::size_t{2});

        fixture.Frame().ChildFrames().back()->close();
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
        QVERIFY(fixture.prompts.shown.empty());
        QCOMPARE(fixture.app->DocManager().Documents().size(), std::size_t{1});
    }

    // Edit and pane commands are always disabled (their keys do nothing);
    // without a document Save, Print and the other document commands are too.
    void enabledCommands()
    {
        AppFixture fixture;
        CMainFrame& frame = fixture.Frame();
        for (CommandId id : {CommandId::EditUndo, CommandId::EditCut, CommandId::EditCopy, CommandId::EditPaste,
                             CommandId::NextPane, CommandId::PrevPane})
            QVERIFY(!frame.Action(id)->isEnabled());
        for (CommandId id : {CommandId::FileSave, CommandId::FilePrint, CommandId::FileClose,
                             CommandId::FileSaveAs, CommandId::FilePrintPreview, CommandId::EditPropellerData})
            QVERIFY(frame.Action(id)->isEnabled());

        // Ctrl+C and F6 reach no command: nothing changes, nothing is asked.
        QTest::keyClick(&frame, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&frame, Qt::Key_F6);
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
        QVERIFY(fixture.prompts.shown.empty());

        fixture.Trigger(CommandId::FileClose);
        for (CommandId id : {CommandId::FileSave, CommandId::EditCut, CommandId::EditCopy, CommandId::EditPaste,
                             CommandId::FilePrint})
            QVERIFY(!frame.Action(id)->isEnabled());
        for (CommandId id : {CommandId::FileNew, CommandId::FileOpen, CommandId::AppAbout})
            QVERIFY(frame.Action(id)->isEnabled());
    }

    // The accelerator table: keys reach their commands.
    void acceleratorsReachCommands()
    {
        AppFixture fixture;
        CMainFrame& frame = fixture.Frame();
        QCOMPARE(frame.Action(CommandId::FileNew)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(frame.Action(CommandId::FileSave)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(frame.Action(CommandId::EditUndo)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z")), QKeySequence(QStringLiteral("Alt+Backspace"))}));
        QCOMPARE(frame.Action(CommandId::EditCut)->shortcuts().size(), 2);
        QCOMPARE(frame.Action(CommandId::NextPane)->shortcut(), QKeySequence(Qt::Key_F6));

        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(frame.ActiveView(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras2"}));

        // Ctrl+S on a new document goes through Save As, proposing its title.
        fixture.prompts.saveAnswers = {""};
        QTest::keyClick(frame.ActiveView(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fixture.prompts.shown.size(), std::size_t{1});
        QCOMPARE(fixture.prompts.shown[0].kind, CFakePrompts::Shown::SaveDialog);
        QCOMPARE(fixture.prompts.shown[0].text, std::string("Save As"));
        QCOMPARE(fixture.prompts.shown[0].proposed, std::string("Tavras2.tvr"));
        QCOMPARE(fixture.prompts.shown[0].filters, (std::vector<std::string>{"Tavra (*.tvr)", "All Files (*)"}));
    }

    // Buttons, gaps and tooltips of the toolbar, and its bar's toggle.
    void toolbar()
    {
        AppFixture fixture;
        QToolBar* bar = fixture.Frame().ToolBar();
        QStringList buttons;
        for (QAction* action : bar->actions())
            buttons << (action->isSeparator() ? QStringLiteral("|") : action->toolTip());
        QCOMPARE(buttons, (QStringList{"New", "Open", "Save", "|", "Cut", "Copy", "Paste", "|", "Print", "|",
                                       "About"}));
        for (QAction* action : bar->actions())
            QVERIFY(action->isSeparator() || !action->icon().isNull());
        QVERIFY(bar->isMovable());
        QVERIFY(bar->isFloatable());
        QCOMPARE(bar->allowedAreas(), Qt::AllToolBarAreas);
        QCOMPARE(fixture.Frame().toolBarArea(bar), Qt::TopToolBarArea);

        QVERIFY(fixture.Frame().Action(CommandId::ViewToolbar)->isChecked());
        fixture.Trigger(CommandId::ViewToolbar);
        QVERIFY(!bar->isVisible());
        QVERIFY(!fixture.Frame().Action(CommandId::ViewToolbar)->isChecked());
        fixture.Trigger(CommandId::ViewStatusBar);
        QVERIFY(!fixture.Frame().statusBar()->isVisible());
        fixture.Trigger(CommandId::ViewToolbar);
        QVERIFY(bar->isVisible());
    }

    // The message pane: a command's prompt while its item or button is
    // pointed at, "Ready" otherwise, and nothing for the input commands.
    void statusPrompts()
    {
        AppFixture fixture;
        CMainFrame& frame = fixture.Frame();
        QLabel* pane = frame.MessagePane();

        QToolButton* newButton = qobject_cast<QToolButton*>(frame.ToolBar()->widgetForAction(frame.Action(CommandId::FileNew)));
        QVERIFY(newButton != nullptr);
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), newButton->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(newButton, &enter);
        QCOMPARE(pane->text(), QStringLiteral("Create a new document"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(newButton, &leave);
        QCOMPARE(pane->text(), QStringLiteral("Ready"));

        QMenu* input = fixture.Popup("Input Data");
        QMenu* file = fixture.Popup("&File");
        file->popup(frame.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        QTest::mouseMove(file, file->actionGeometry(frame.Action(CommandId::FileOpen)).center());
        QTRY_COMPARE(pane->text(), QStringLiteral("Open an existing document"));
        file->hide();
        QTRY_COMPARE(pane->text(), QStringLiteral("Ready"));

        input->popup(frame.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(input));
        QTest::mouseMove(input, input->actionGeometry(frame.Action(CommandId::EditCaseAndAtmosphere)).center());
        QTRY_COMPARE(pane->text(), QString());
        input->hide();
        QTRY_COMPARE(pane->text(), QStringLiteral("Ready"));

        // The panes after the message: CAP, NUM, SCRL, blank where the state
        // cannot be read (as here, off X11).
        for (QLabel* indicator : frame.IndicatorPanes())
            QVERIFY(indicator != nullptr && indicator->text().isEmpty());
    }

    // Every command's prompt and tooltip.
    void promptsOfTheCommandTable()
    {
        AppFixture fixture;
        CMainFrame& frame = fixture.Frame();
        const struct {
            CommandId id;
            const char* prompt;
            const char* tooltip;
        } table[] = {
            {CommandId::FileNew, "Create a new document", "New"},
            {CommandId::FileOpen, "Open an existing document", "Open"},
            {CommandId::FileClose, "Close the active document", "Close"},
            {CommandId::FileSave, "Save the active document", "Save"},
            {CommandId::FileSaveAs, "Save the active document with a new name", "Save As"},
            {CommandId::FilePrint, "Print the active document", "Print"},
            {CommandId::FilePrintPreview, "Display full pages", "Print Preview"},
            {CommandId::FilePrintSetup, "Change the printer and printing options", "Print Setup"},
            {CommandId::FileMruFile1, "Open this document", ""},
            {CommandId::AppExit, "Quit the application; prompts to save documents", "Exit"},
            {CommandId::EditUndo, "Undo the last action", "Undo"},
            {CommandId::EditCut, "Cut the selection and put it on the Clipboard", "Cut"},
            {CommandId::EditCopy, "Copy the selection and put it on the Clipboard", "Copy"},
            {CommandId::EditPaste, "Insert Clipboard contents", "Paste"},
            {CommandId::ViewToolbar, "Show or hide the toolbar", "Toggle ToolBar"},
            {CommandId::ViewStatusBar, "Show or hide the status bar", "Toggle StatusBar"},
            {CommandId::WindowNew, "Open another window for the active document", "New Window"},
            {CommandId::WindowCascade, "Arrange windows so they overlap", "Cascade Windows"},
            {CommandId::WindowTileHorz, "Arrange windows as non-overlapping tiles", "Tile Windows"},
            {CommandId::WindowArrange, "Arrange icons at the bottom of the window", "Arrange Icons"},
            {CommandId::AppAbout, "Display program information, version number and copyright", "About"},
            {CommandId::EditCaseAndAtmosphere, "", ""},
        };
        for (const auto& row : table) {
            QAction* action = frame.Action(row.id);
            QCOMPARE(action->statusTip(), QString::fromUtf8(row.prompt));
            if (*row.tooltip != '\0')
                QCOMPARE(action->toolTip(), QString::fromUtf8(row.tooltip));
        }
    }

    // Child windows open cascaded and large enough for the report's full
    // width and as much of its height as the area has.
    void childWindowsAreLargeAndCascaded()
    {
        AppFixture fixture;
        CMainFrame& frame = fixture.Frame();
        frame.resize(1700, 1100);
        AppFixture::Flush();
        fixture.Trigger(CommandId::FileNew);
        const std::vector<CChildFrame*>& children = frame.ChildFrames();
        CChildFrame* second = children.back();
        const QSize room = frame.MdiArea()->viewport()->size();
        QVERIFY(second->pos().x() > children.front()->pos().x());
        QVERIFY(second->pos().y() > children.front()->pos().y());
        QCOMPARE(second->geometry().bottom(), room.height() - 1);
        CTavrinView* view = second->View();
        QVERIFY2(view->viewport()->width() >= 1400, qPrintable(QString::number(view->viewport()->width())));
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(view->verticalScrollBar()->maximum(), 1800 - view->viewport()->height());

        // In a small main window the child still fills the room it has.
        frame.resize(700, 500);
        AppFixture::Flush();
        fixture.Trigger(CommandId::FileNew);
        CChildFrame* third = frame.ChildFrames().back();
        const QRect area(QPoint(0, 0), frame.MdiArea()->viewport()->size());
        QVERIFY(area.contains(third->geometry()));
        QVERIFY(third->width() >= area.width() - third->x() - 1);
    }

    // However many windows open, each opens inside the area, as large as
    // fits from its place up to the report's width, none on another's place;
    // Cascade keeps every title bar in the area and the front window whole
    // in it; a smaller main window brings its windows along.
    void childWindowsStayWithinReach()
    {
        AppFixture fixture;
        CMainFrame& frame = fixture.Frame();
        frame.show();
        frame.resize(1000, 700);
        AppFixture::Flush();
        for (int i = 0; i < 13; ++i)
            fixture.Trigger(CommandId::FileNew);
        const std::vector<CChildFrame*>& children = frame.ChildFrames();
        QCOMPARE(children.size(), std::size_t{14});
        const auto area = [&frame] { return QRect(QPoint(0, 0), frame.MdiArea()->viewport()->size()); };
        const auto distinctPlaces = [&children] {
            QSet<QPair<int, int>> places;
            for (const CChildFrame* child : children)
                places.insert({child->x(), child->y()});
            return places.size() == static_cast<qsizetype>(children.size());
        };
        for (const CChildFrame* child : children) {
            QVERIFY2(area().contains(child->geometry()), qPrintable(child->windowTitle()));
            QCOMPARE(child->width(), std::min(child->sizeHint().width(), area().width() - child->x()));
        }
        QVERIFY(distinctPlaces());

        const int titleBar = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, children.front());
        frame.MdiArea()->setActiveSubWindow(children[3]);
        fixture.Trigger(CommandId::WindowCascade);
        QCOMPARE(frame.ActiveChild(), children[3]);
        QVERIFY(area().contains(children[3]->geometry()));
        for (const CChildFrame* child : children)
            QVERIFY2(area().contains(QRect(child->pos(), QSize(child->width(), titleBar))),
                     qPrintable(child->windowTitle()));
        QVERIFY(distinctPlaces());
        // The front window is the active one.
        QCOMPARE(frame.MdiArea()->subWindowList(QMdiArea::StackingOrder).back(), children[3]);

        frame.resize(640, 480);
        AppFixture::Flush();
        for (const CChildFrame* child : children)
            QVERIFY2(area().contains(child->geometry()), qPrintable(child->windowTitle()));
    }

    // Ctrl+F4 closes the active child window, and only it.
    void ctrlF4ClosesTheActiveWindow()
    {
        AppFixture fixture;
        fixture.Frame().show();
        fixture.Trigger(CommandId::FileNew);
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras2"}));
        QTest::keyClick(fixture.Frame().ActiveView(), Qt::Key_F4, Qt::ControlModifier);
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1"});
        QVERIFY(fixture.prompts.shown.empty());
    }

    // Ctrl+F4, and a window's close box, bring forward the window that was
    // in front of the others before it, not the oldest one behind them.
    void closingBringsForwardTheWindowThatWasInFront()
    {
        AppFixture fixture;
        fixture.Frame().show();
        for (int i = 0; i < 3; ++i)
            fixture.Trigger(CommandId::FileNew);  // Tavras1 to Tavras4, the fourth active
        const std::vector<CChildFrame*> children = fixture.Frame().ChildFrames();
        QCOMPARE(children.size(), std::size_t{4});
        QMdiArea* area = fixture.Frame().MdiArea();
        // Fronts from the back: 1, 3, 4 (last active before), 2 (active).
        area->setActiveSubWindow(children[2]);
        area->setActiveSubWindow(children[3]);
        area->setActiveSubWindow(children[1]);
        AppFixture::Flush();

        QTest::keyClick(fixture.Frame().ActiveView(), Qt::Key_F4, Qt::ControlModifier);
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), (QStringList{"Tavras1", "Tavras3", "Tavras4"}));
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - Tavras4"));
        QCOMPARE(area->currentSubWindow(), children[3]);

        children[3]->close();  // as the close box closes it
        AppFixture::Flush();
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - Tavras3"));
        QCOMPARE(area->currentSubWindow(), children[2]);

        // An inactive window closing leaves the active one in front.
        children[0]->close();
        AppFixture::Flush();
        QCOMPARE(area->currentSubWindow(), children[2]);
        QVERIFY(fixture.prompts.shown.empty());
    }

    // The Window menu lists nine windows, the active one always among them
    // and checked; past nine, More Windows... lists every window and
    // activates the one picked.
    void windowMenuListsEveryWindow()
    {
        AppFixture fixture;
        fixture.Frame().show();
        for (int i = 0; i < 13; ++i)
            fixture.Trigger(CommandId::FileNew);  // Tavras1 to Tavras14
        const std::vector<CChildFrame*> children = fixture.Frame().ChildFrames();
        QCOMPARE(children.size(), std::size_t{14});
        const auto listed = [&fixture] {
            fixture.Frame().UpdateCommandUI();
            QStringList items;
            for (QAction* action : fixture.Popup("&Window")->actions())
                if (!action->isSeparator() && ((action->text().startsWith('&') && action->text().at(1).isDigit()) ||
                                               action->text() == QLatin1String("&More Windows...")))
                    items << (action->isChecked() ? "* " : "") + action->text();
            return items;
        };
        QCOMPARE(listed(), (QStringList{"&1 Tavras1", "&2 Tavras2", "&3 Tavras3", "&4 Tavras4", "&5 Tavras5",
                                        "&6 Tavras6", "&7 Tavras7", "&8 Tavras8", "* &9 Tavras14",
                                        "&More Windows..."}));
        fixture.Frame().MdiArea()->setActiveSubWindow(children[4]);
        QCOMPARE(listed(), (QStringList{"&1 Tavras1", "&2 Tavras2", "&3 Tavras3", "&4 Tavras4", "* &5 Tavras5",
                                        "&6 Tavras6", "&7 Tavras7", "&8 Tavras8", "&9 Tavras9",
                                        "&More Windows..."}));

        fixture.prompts.windowAnswers = {std::size_t{10}};  // Tavras11
        fixture.MenuItem("&Window", "&More Windows...")->trigger();
        AppFixture::Flush();
        QCOMPARE(fixture.prompts.shown.size(), std::size_t{1});
        QCOMPARE(fixture.prompts.shown.front().kind, CFakePrompts::Shown::ChooseWindow);
        std::string every;
        for (int i = 1; i <= 14; ++i)
            every.append(i == 5 ? "* " : "  ").append("Tavras" + std::to_string(i)).append("\n");
        QCOMPARE(fixture.prompts.shown.front().text, every);
        QCOMPARE(fixture.Frame().MdiArea()->currentSubWindow(), children[10]);

        fixture.prompts.Clear();
        fixture.prompts.windowAnswers = {std::nullopt};  // Cancel
        fixture.MenuItem("&Window", "&More Windows...")->trigger();
        QCOMPARE(fixture.Frame().MdiArea()->currentSubWindow(), children[10]);
        QVERIFY(fixture.prompts.unexpected.empty());
    }

    // Window commands arrange the child windows; Print Setup opens the
    // printer setup dialog.
    void windowCommands()
    {
        AppFixture fixture;
        fixture.Trigger(CommandId::FileNew);
        fixture.Trigger(CommandId::FileNew);
        fixture.Trigger(CommandId::WindowTileHorz);
        const std::vector<CChildFrame*>& children = fixture.Frame().ChildFrames();
        for (std::size_t i = 0; i < children.size(); ++i)
            for (std::size_t k = i + 1; k < children.size(); ++k)
                QVERIFY(!children[i]->geometry().intersects(children[k]->geometry()));
        fixture.Trigger(CommandId::WindowCascade);
        QVERIFY(children[0]->geometry().intersects(children[1]->geometry()));
        QVERIFY(children[1]->pos().x() > children[0]->pos().x());

        // The Window menu lists the windows, the active one checked; picking one activates it.
        fixture.Frame().UpdateCommandUI();
        QMenu* window = fixture.Popup("&Window");
        QAction* first = nullptr;
        for (QAction* action : window->actions()) {
            if (action->text() == QLatin1String("&1 Tavras1"))
                first = action;
            if (action->text() == QLatin1String("&3 Tavras3"))
                QVERIFY(action->isChecked());
        }
        QVERIFY(first != nullptr && !first->isChecked());
        first->trigger();
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - Tavras1"));

        fixture.Trigger(CommandId::FilePrintSetup);
        QCOMPARE(fixture.prompts.Messages(CFakePrompts::Shown::PrintSetup).size(), std::size_t{1});
    }

    // The scroll area is 1400 x 1800 with steps 700 / 900 and 28 / 36.
    void scrollSizes()
    {
        AppFixture fixture;
        CTavrinView* view = fixture.Frame().ActiveView();
        QCOMPARE(view->horizontalScrollBar()->pageStep(), 700);
        QCOMPARE(view->verticalScrollBar()->pageStep(), 900);
        QCOMPARE(view->horizontalScrollBar()->singleStep(), 28);
        QCOMPARE(view->verticalScrollBar()->singleStep(), 36);
        view->resize(600, 400);
        AppFixture::Flush();
        QCOMPARE(view->horizontalScrollBar()->maximum(), 1400 - view->viewport()->width());
        QCOMPARE(view->verticalScrollBar()->maximum(), 1800 - view->viewport()->height());
    }

    // A report taller than 1800 pixels gets a scroll area as tall as it:
    // scrolled to the end, its last row is in sight. Shorter again, the
    // area is 1400 x 1800 once more.
    void longReportScrollsToItsLastRow()
    {
        AppFixture fixture;
        CTavrinView* view = fixture.Frame().ActiveView();
        view->resize(900, 600);
        AppFixture::Flush();
        QCOMPARE(view->TotalSize(), QSize(1400, 1800));

        CTavrinDoc& document = *fixture.Frame().ActiveDocument();
        document.m_case.m_diameter = 0.21;
        document.m_case.m_stationSpacing = 0.001;  // 100 stations
        document.Recompute();
        AppFixture::Flush();
        const QFontMetrics metrics(view->viewport()->font());
        const int pitch = metrics.ascent() + metrics.descent() + 5;
        const int lastRowTop = pitch * (42 + 99);
        QVERIFY2(lastRowTop > 1800, qPrintable(QString::number(lastRowTop)));
        QCOMPARE(view->TotalSize().width(), 1400);
        QVERIFY(view->TotalSize().height() >= lastRowTop + 15);
        QCOMPARE(view->verticalScrollBar()->maximum(), view->TotalSize().height() - view->viewport()->height());

        // What the view paints at the end of its scroll range holds the tip row.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        const QImage shown = view->viewport()->grab().toImage();
        const int rowInView = lastRowTop - view->verticalScrollBar()->value();
        QVERIFY(rowInView >= 0 && rowInView + 15 <= shown.height());
        bool ink = false;
        for (int y = rowInView; y < rowInView + 15 && !ink; ++y)
            for (int x = 10; x < 300 && !ink; ++x)
                ink = qGray(shown.pixel(x, y)) < 128;
        QVERIFY(ink);

        document.m_case.m_stationSpacing = 0.005;
        document.Recompute();
        QCOMPARE(view->TotalSize(), QSize(1400, 1800));
        QCOMPARE(view->verticalScrollBar()->maximum(), 1800 - view->viewport()->height());
    }

    // The main window keeps its geometry between runs.
    void mainWindowGeometrySurvivesARestart()
    {
        AppFixture fixture;
        fixture.Frame().setGeometry(40, 50, 700, 540);  // within the offscreen screen
        AppFixture::Flush();
        const QRect before = fixture.Frame().geometry();
        fixture.Trigger(CommandId::AppExit);
        QVERIFY(!fixture.Frame().isVisible());
        QVERIFY(fixture.Restart());
        QCOMPARE(fixture.Frame().geometry().size(), before.size());
        QCOMPARE(fixture.Frame().geometry().topLeft(), before.topLeft());
    }

    // A maximised document window: the main title names the window in brackets.
    void maximisedChildTitle()
    {
        AppFixture fixture;
        fixture.Frame().ActiveChild()->showMaximized();
        AppFixture::Flush();
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - [Tavras1]"));
        fixture.Frame().ActiveChild()->showNormal();
        AppFixture::Flush();
        QCOMPARE(fixture.Frame().windowTitle(), QStringLiteral("tavrin - Tavras1"));
    }

    // About: modal, titled "About tavrin", with the version line and OK.
    void aboutBox()
    {
        AppFixture fixture;
        fixture.Trigger(CommandId::AppAbout);
        auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        QVERIFY(about != nullptr);
        QCOMPARE(about->windowTitle(), QStringLiteral("About tavrin"));
        QCOMPARE(about->VersionLabel()->text(), QStringLiteral("Tavra   Version 1.0"));
        QCOMPARE(about->VersionLabel()->textFormat(), Qt::PlainText);
        QVERIFY(!about->NoticeLabel()->text().isEmpty());
        QVERIFY(about->OkButton()->isDefault());
        QVERIFY(!about->IconLabel()->pixmap().isNull());
        QCOMPARE(about->OkButton()->text(), QStringLiteral("OK"));
        // The template's layout: OK right of the texts, nothing outside the box.
        for (QWidget* control : {static_cast<QWidget*>(about->IconLabel()), static_cast<QWidget*>(about->VersionLabel()),
                                 static_cast<QWidget*>(about->NoticeLabel()), static_cast<QWidget*>(about->OkButton())})
            QVERIFY(about->rect().contains(control->geometry()));
        QVERIFY(about->OkButton()->x() > about->VersionLabel()->geometry().right());
        QVERIFY(about->NoticeLabel()->fontMetrics().horizontalAdvance(about->NoticeLabel()->text()) <=
                about->NoticeLabel()->width());
        QTest::mouseClick(about->OkButton(), Qt::LeftButton);
        AppFixture::Flush();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

TAVRA_UI_TEST(MainFrameTest);
#include "MainFrameTest.moc"
