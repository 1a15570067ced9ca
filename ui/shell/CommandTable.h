#pragma once

#include "ui/shell/CommandIds.h"

#include <string_view>
#include <vector>

class CMainFrame;
class COtherWindow;
class CTavrinApp;
class CTavrinDoc;
class CTavrinView;

// When the shell enables a command's menu item, key and button.
enum class Enabling {
    Always,          // the shell leaves it enabled
    WithDocument,    // while a document's window is active
    WithReportView,  // while the active document has a report window
    WithWindow,      // while any child window is open, a document's or another
    WithPrintableWindow,  // while a document's window or another that prints is active
    Never,           // nothing handles it
};

// What a command acts on. A command enabled with a document (a report view)
// runs only when there is one, so its handler finds it here, never null.
struct CommandTarget {
    CMainFrame& frame;
    CTavrinApp& app;
    CTavrinDoc* document;
    CTavrinView* reportView;
    COtherWindow* otherWindow;  // the active window of no document (an imported propeller's)
};

// One command of the menus, keys and toolbar.
struct Command {
    CommandId id;
    std::string_view text;  // the menu's text, "\t" before the shortcut shown; empty in no menu
    std::vector<std::string_view> keys;  // its shortcuts in Qt's portable text
    std::string_view prompt;   // the status bar's text while the item is hovered
    std::string_view tooltip;  // the toolbar button's
    Enabling enabling;
    void (*handler)(const CommandTarget&);  // null for a command nothing handles
    // For a command shown checked or not (the bars): whether it is checked now.
    bool (*checked)(const CMainFrame&) = nullptr;
};

// Every command with an action, in the order the main window adds them.
const std::vector<Command>& Commands();
// The command of id; null for an id without one.
const Command* FindCommand(CommandId id);

// One entry of a menu: a command (with its text from the table), a
// separator, or the place of the recent files.
struct MenuItem {
    enum Kind { Command, Separator, RecentFiles };
    Kind kind = Command;
    CommandId id = CommandId::None;
};

struct MenuPopup {
    std::string_view title;
    std::vector<MenuItem> items;
};

// Menu 128 (no document open) and menu 129 (a document active), in order.
const std::vector<MenuPopup>& NoDocumentMenu();
const std::vector<MenuPopup>& DocumentMenu();

// The toolbar's buttons in order; CommandId::None is a gap.
const std::vector<CommandId>& ToolbarButtons();
