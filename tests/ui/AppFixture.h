#pragma once

#include "document/TavrinDoc.h"
#include "tests/ui/FakePrompts.h"
#include "ui/shell/ChildFrame.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/RecentFileList.h"
#include "ui/shell/TavrinApp.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSettings>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The real application started as from a command line, with scripted
// prompts in place of the person.
class AppFixture {
public:
    using Setup = std::function<void(CTavrinApp&)>;

    // setup runs between the application's construction and its start-up.
    explicit AppFixture(std::vector<std::string> arguments = {}, const Setup& setup = {})
    {
        Start(std::move(arguments), setup);
    }
    ~AppFixture() { Stop(); }

    bool Start(std::vector<std::string> arguments = {}, const Setup& setup = {})
    {
        app = std::make_unique<CTavrinApp>(std::move(arguments), prompts);
        if (setup)
            setup(*app);
        started = app->InitInstance();
        return started;
    }

    // Ends the program as its end does: the settings are written.
    void Stop()
    {
        app.reset();
        Flush();
    }

    // Restart with the same settings.
    bool Restart(std::vector<std::string> arguments = {})
    {
        Stop();
        return Start(std::move(arguments));
    }

    CMainFrame& Frame() const { return *app->MainFrame(); }

    void Trigger(CommandId id)
    {
        QAction* action = Frame().Action(id);
        if (action != nullptr && action->isEnabled())
            action->trigger();
        Flush();
    }

    QStringList ChildTitles() const
    {
        QStringList titles;
        for (CChildFrame* child : Frame().ChildFrames())
            titles << child->windowTitle();
        return titles;
    }

    // Deletes the windows that closed (Qt deletes them later).
    static void Flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Texts of a popup's items as the menu shows them ("" for separators).
    static QStringList ItemTexts(const QMenu* menu, bool visibleOnly = true)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!visibleOnly || action->isVisible())
                texts << (action->isSeparator() ? QString() : action->text());
        return texts;
    }

    QStringList MenuTitles() const
    {
        QStringList titles;
        for (QMenu* menu : Frame().MenuBarPopups())
            titles << menu->title();
        return titles;
    }

    QMenu* Popup(const QString& title) const
    {
        for (QMenu* menu : Frame().MenuBarPopups())
            if (menu->title() == title)
                return menu;
        return nullptr;
    }

    // The item of a popup with the text, null when there is none.
    QAction* MenuItem(const QString& popup, const QString& text) const
    {
        if (QMenu* menu = Popup(popup))
            for (QAction* action : menu->actions())
                if (action->text() == text)
                    return action;
        return nullptr;
    }

    // The application's printer, writing a PDF file at path in place of a
    // printer; on A4 in the orientation given, or on the printer's own paper.
    QPrinter& PrintToPdf(const QString& path, std::optional<QPageLayout::Orientation> a4 = std::nullopt)
    {
        QPrinter& printer = app->PrintService().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (a4) {
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(*a4);
        }
        return printer;
    }

    static void ClearSettings()
    {
        QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Tavra"));
        settings.clear();
    }

    CFakePrompts prompts;
    std::unique_ptr<CTavrinApp> app;
    bool started = false;
};
