#include "ui/help/UserGuideWindow.h"

#include "ui/shell/UserPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>

CGuideBrowser::CGuideBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(true);  // the web addresses the pages cite, in the desktop's browser
}

QString HeadingAnchor(const QString& heading)
{
    QString anchor;
    for (const QChar c : heading.toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
        else if (c == QLatin1Char(' '))
            anchor += QLatin1Char('-');
    }
    return anchor;
}

bool CGuideBrowser::ScrollToHeading(const QString& fragment)
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || HeadingAnchor(block.text()) != fragment)
            continue;
        // The heading at the top of the view: first to the end, then back to it.
        QTextCursor cursor(block);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        setTextCursor(cursor);
        ensureCursorVisible();
        return true;
    }
    return false;
}

void CGuideBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    // The pages are Markdown whatever their links' form: Qt takes .md files as such.
    QTextBrowser::doSetSource(name, type);
    if (name.hasFragment())
        ScrollToHeading(name.fragment());
}

CUserGuideWindow::CUserGuideWindow(const QString& firstPage, QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new CGuideBrowser(this))
{
    setObjectName(QStringLiteral("userGuide"));
    setWindowTitle(tr(kTitle));
    auto* back = new QPushButton(tr("&Back"), this);
    auto* forward = new QPushButton(tr("&Forward"), this);
    auto* contents = new QPushButton(tr("&Contents"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(900, 800);
    m_browser->setSource(QUrl::fromLocalFile(firstPage), QTextDocument::MarkdownResource);
}

std::optional<QString> UserGuidePage()
{
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& relative :
         {QStringLiteral("guide/docs/user-guide.md"), QStringLiteral("../share/tavra/docs/user-guide.md")}) {
        const QFileInfo page(program.filePath(relative));
        if (page.isFile())
            return page.canonicalFilePath();
    }
    return std::nullopt;
}

void ShowUserGuide(QWidget* mainWindow, CUserPrompts& prompts)
{
    if (auto* open = mainWindow->findChild<CUserGuideWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    const std::optional<QString> page = UserGuidePage();
    if (!page) {
        prompts.ShowError(mainWindow, "The user guide was not found beside the program (guide/docs/user-guide.md) "
                                      "nor where the package installs it (share/tavra/docs/user-guide.md).");
        return;
    }
    auto* window = new CUserGuideWindow(*page, mainWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
