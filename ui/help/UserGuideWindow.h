#pragma once

#include <QTextBrowser>
#include <QWidget>

#include <optional>
#include <string>

class CUserPrompts;
class QUrl;

// The user guide's pages (the README and docs/*.md, shipped with the
// program) in a text browser that reads their Markdown as it is, with its
// pictures; links between the pages and to their headings ("#the-two-blades-
// which-to-carve", as the pages write them) are followed.
class CGuideBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit CGuideBrowser(QWidget* parent = nullptr);

    // Scrolls to the heading whose anchor, as the pages write it, is
    // fragment; false when the page has none.
    bool ScrollToHeading(const QString& fragment);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};

// The window of Help > User Guide: the guide's first page with Back, Forward
// and Contents. One per main window: asked again, it comes to the front.
class CUserGuideWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Tavra User Guide";

    // The guide's first page opened; parent is the main window.
    CUserGuideWindow(const QString& firstPage, QWidget* parent);

    CGuideBrowser* Browser() const { return m_browser; }

private:
    CGuideBrowser* m_browser;
};

// Where the guide's first page is: beside the program in a build
// (guide/docs/user-guide.md) or where the package installs it
// (../share/tavra/docs/user-guide.md from the program's folder); none when
// neither holds it.
std::optional<QString> UserGuidePage();

// The anchor a heading gets in the pages' links: lower case, every
// character but letters, digits, blanks and hyphens left out, blanks made
// hyphens ("The two blades: which to carve" gives
// "the-two-blades-which-to-carve").
QString HeadingAnchor(const QString& heading);

// Opens the guide in the main window's guide window, making it if there is
// none; a guide that is not where it belongs is said in a message box.
void ShowUserGuide(QWidget* mainWindow, CUserPrompts& prompts);
