#pragma once

#include "drawing/Drawing.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CUserPrompts;
class QPageLayout;
class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// Draws a window's pages (the report's, the plots' one page); the painter is
// on the printer.
using PagePainter = std::function<void(QPainter&)>;
// Makes a drawing of as many pages as it needs for the printer's paper; may
// throw a std::exception whose what() tells the user why it cannot.
using DrawingMaker = std::function<Drawing(const QPageLayout&)>;

// The application's printer and its print, direct print, preview and setup
// commands. The printer works at 300 dots per inch, the resolution the
// report's printed layout is made for (Qt's high resolution would be 1200).
// The report prints on as many pages as it takes; the page range chosen in
// the print dialog is the painter's to honour.
class CPrintService {
public:
    static constexpr int kResolution = 300;

    explicit CPrintService(CUserPrompts& prompts);
    ~CPrintService();

    // The printer, made on first use (never at start-up).
    QPrinter& Printer();
    // Whether the printer has been made.
    bool HasPrinter() const { return m_printer != nullptr; }

    // How many pages the preview shows at once (0: never chosen yet).
    int PreviewPages() const { return m_previewPages; }
    void SetPreviewPages(int pages) { m_previewPages = pages; }

    // The print dialog, then the page; false when cancelled or failed.
    bool Print(QWidget* parent, const PagePainter& paint, const std::string& documentName);
    // The page on the configured (or the named) printer without a dialog.
    bool PrintDirect(QWidget* parent, const PagePainter& paint, const std::string& documentName,
                     const std::string& printerName = {});
    // Opens the preview, modal over the application, and returns at once;
    // the dialog deletes itself when closed and keeps its page count. Its
    // title names the document and window previewed.
    QPrintPreviewDialog* OpenPreview(QWidget* parent, const PagePainter& paint, const std::string& documentName);
    void PrintSetup(QWidget* parent);

    // A drawing of many pages (the blade template), made for the paper the
    // printer has once the dialog is closed and painted at full size: the
    // print dialog (offering the page range), then the pages chosen.
    bool PrintDrawing(QWidget* parent, const DrawingMaker& make, const std::string& documentName);
    // Its preview, made afresh whenever the preview's paper changes. Null,
    // after the message, when the drawing cannot be made.
    QPrintPreviewDialog* OpenDrawingPreview(QWidget* parent, const DrawingMaker& make,
                                            const std::string& documentName);

    // Draws the page on printer: false, after the message, when printing
    // cannot start there.
    bool PrintPage(QWidget* parent, QPrinter& printer, const PagePainter& paint, const std::string& documentName);

private:
    // Resolution and name, the no-printer check, then paint between begin and end.
    bool PaintOnPrinter(QWidget* parent, QPrinter& printer, const PagePainter& paint, const std::string& documentName);
    QPrintPreviewDialog* MakePreview(QWidget* parent, const std::string& documentName,
                                     std::function<void(QPrinter*)> paint);
    std::optional<Drawing> MakeDrawing(QWidget* parent, const DrawingMaker& make, const QPrinter& printer);

    CUserPrompts& m_prompts;
    std::unique_ptr<QPrinter> m_printer;
    int m_previewPages = 0;
};
