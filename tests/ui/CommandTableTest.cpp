// The command table as the main frame uses it: one row a command, keys that
// reach one command only, menus and toolbar naming only rows, and handlers
// that run only when what they act on is there.
#include "tests/ui/AppFixture.h"
#include "tests/ui/InputDialogDriver.h"
#include "tests/ui/UiTestRegistry.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/QtText.h"

#include <QKeySequence>
#include <QTest>

#include <map>
#include <set>

class CommandTableTest : public QObject {
    Q_OBJECT

private slots:
    void init() { AppFixture::ClearSettings(); }

    // A second row for an id would leave one of them without its action; a
    // key on two commands reaches neither (Qt calls it ambiguous); a key Qt
    // cannot read is no key at all.
    void eachCommandOnceEachKeyOnce()
    {
        std::set<CommandId> ids;
        std::map<QString, CommandId> owners;
        for (const Command& command : Commands()) {
            QVERIFY2(ids.insert(command.id).second, qPrintable(QStringLiteral("id %1 twice").arg(static_cast<int>(command.id))));
            for (std::string_view key : command.keys) {
                const QKeySequence sequence(ToQString(key), QKeySequence::PortableText);
                QVERIFY2(!sequence.isEmpty() && sequence[0].key() != Qt::Key_unknown, key.data());
                const QString text = sequence.toString(QKeySequence::PortableText);
                QVERIFY2(owners.emplace(text, command.id).second, qPrintable(text + " on two commands"));
            }
            // A command nothing handles is never enabled, and the reverse.
            QCOMPARE(command.handler == nullptr, command.enabling == Enabling::Never);
            QCOMPARE(FindCommand(command.id), &command);
        }
        QCOMPARE(FindCommand(CommandId::None), nullptr);
    }

    // Every menu item and button is a row's, and a menu item has a text.
    void menusAndToolbarNameRows()
    {
        for (const auto* menu : {&NoDocumentMenu(), &DocumentMenu()})
            for (const MenuPopup& popup : *menu)
                for (const MenuItem& item : popup.items)
                    if (item.kind == MenuItem::Command) {
                        const Command* command = FindCommand(item.id);
                        QVERIFY(command != nullptr);
                        QVERIFY(!command->text.empty());
                    }
        for (CommandId id : ToolbarButtons())
            QVERIFY(id == CommandId::None || FindCommand(id) != nullptr);

        AppFixture fixture;
        for (const Command& command : Commands()) {
            QAction* action = fixture.Frame().Action(command.id);
            QVERIFY(action != nullptr);
            QCOMPARE(action->statusTip(), ToQString(command.prompt));
            QCOMPARE(action->shortcuts().size(), qsizetype(command.keys.size()));
        }
    }

    // A command run directly (as the tools and a late key press do) while its
    // document or report window is missing does nothing: no window, no
    // question, no dialog.
    void commandsWithoutTheirTargetDoNothing()
    {
        AppFixture fixture;
        fixture.Trigger(CommandId::ViewBladePlots);
        fixture.Frame().ChildFrames().front()->close();  // the report window; the blade window stays
        AppFixture::Flush();
        QCOMPARE(fixture.ChildTitles(), QStringList{"Tavras1 - Blade"});
        for (CommandId id : {CommandId::EditCaseAndAtmosphere, CommandId::EditAircraftData,
                             CommandId::EditPropellerData}) {
            fixture.Frame().OnCommand(id);
            QCOMPARE(input_dialogs::OpenDialog(), nullptr);
        }

        fixture.Frame().ChildFrames().front()->close();  // unmodified: closes without asking
        AppFixture::Flush();
        QVERIFY(fixture.app->DocManager().Documents().empty());
        for (const Command& command : Commands())
            if (command.enabling == Enabling::WithDocument || command.enabling == Enabling::WithReportView ||
                command.enabling == Enabling::WithWindow || command.enabling == Enabling::WithPrintableWindow)
                fixture.Frame().OnCommand(command.id);
        AppFixture::Flush();
        QVERIFY(fixture.Frame().ChildFrames().empty());
        QVERIFY(fixture.prompts.shown.empty());
        QVERIFY(fixture.prompts.unexpected.empty());
        QCOMPARE(input_dialogs::OpenDialog(), nullptr);
    }
};

TAVRA_UI_TEST(CommandTableTest);
#include "CommandTableTest.moc"
