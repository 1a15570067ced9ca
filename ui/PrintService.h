#pragma once

#include <functional>
#include <memory>
#include <string>

class CUserPrompts;
class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// Draws page 1 of a document's report; the painter is on the printer.
using PagePainter = std::function<void(QPainter&)>;

// The application's printer and its print, direct print, preview and setup
// commands. The printer works at 300 dots per inch, the resolution the
// report's printed layout is made for (Qt's high resolution would be 1200).
// Every print is one page: the report's page 1.
class CPrintService {
public:
    static constexpr int kResolution = 300;

    explicit CPrintService(CUserPrompts& prompts);
    ~CPrintService();

    QPrinter& Printer() { return *m_printer; }

    // How many pages the preview shows at once (0: never chosen yet).
    int PreviewPages() const { return m_previewPages; }
    void SetPreviewPages(int pages) { m_previewPages = pages; }

    // The print dialog, then the page; false when cancelled or failed.
    bool Print(QWidget* parent, const PagePainter& paint, const std::string& documentName);
    // The page on the configured (or the named) printer without a dialog.
    bool PrintDirect(QWidget* parent, const PagePainter& paint, const std::string& documentName,
                     const std::string& printerName = {});
    // Opens the preview, modal over the application, and returns at once;
    // the dialog deletes itself when closed and keeps its page count.
    QPrintPreviewDialog* OpenPreview(QWidget* parent, const PagePainter& paint);
    void PrintSetup(QWidget* parent);

    // Draws the page on printer: false, after the message, when printing
    // cannot start there.
    bool PrintPage(QWidget* parent, QPrinter& printer, const PagePainter& paint, const std::string& documentName);

private:
    CUserPrompts& m_prompts;
    std::unique_ptr<QPrinter> m_printer;
    int m_previewPages = 0;
};
