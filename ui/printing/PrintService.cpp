#include "ui/printing/PrintService.h"

#include "text/Refusal.h"
#include "text/StringTable.h"
#include "ui/printing/TemplatePrinting.h"
#include "ui/shell/Resources.h"
#include "ui/shell/UserPrompts.h"

#include <QAction>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

CPrintService::CPrintService(CUserPrompts& prompts) : m_prompts(prompts) {}

QPrinter& CPrintService::Printer()
{
    // Made when printing first needs it: a printer loads the print system's
    // plugin and asks the print server for its printers, which a start-up
    // that prints nothing should not wait for.
    if (m_printer == nullptr) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setResolution(kResolution);
    }
    return *m_printer;
}

CPrintService::~CPrintService() = default;

bool CPrintService::PrintPage(QWidget* parent, QPrinter& printer, const PagePainter& paint,
                              const std::string& documentName)
{
    return PaintOnPrinter(parent, printer, paint, documentName);
}

bool CPrintService::PaintOnPrinter(QWidget* parent, QPrinter& printer, const PagePainter& paint,
                                   const std::string& documentName)
{
    printer.setResolution(kResolution);  // a print dialog may have chosen another
    printer.setDocName(QString::fromStdString(documentName));
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        // No printer is installed and no file was chosen: nothing to print on.
        m_prompts.ShowError(parent, FormatMessage(res::kNoPrinter, {documentName}));
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_prompts.ShowError(parent, std::string(res::kPrintFailed));
        return false;
    }
    paint(painter);
    return painter.end();
}

bool CPrintService::Print(QWidget* parent, const PagePainter& paint, const std::string& documentName)
{
    Printer().setResolution(kResolution);
    if (!m_prompts.ChoosePrinter(parent, Printer()))
        return false;
    return PrintPage(parent, Printer(), paint, documentName);
}

bool CPrintService::PrintDirect(QWidget* parent, const PagePainter& paint, const std::string& documentName,
                                const std::string& printerName)
{
    if (!printerName.empty()) {
        Printer().setOutputFormat(QPrinter::NativeFormat);
        Printer().setPrinterName(QString::fromStdString(printerName));
    }
    return PrintPage(parent, Printer(), paint, documentName);
}

QPrintPreviewDialog* CPrintService::OpenPreview(QWidget* parent, const PagePainter& paint,
                                                const std::string& documentName)
{
    return MakePreview(parent, documentName, [paint](QPrinter* printer) {
        QPainter painter(printer);
        paint(painter);
    });
}

QPrintPreviewDialog* CPrintService::MakePreview(QWidget* parent, const std::string& documentName,
                                                std::function<void(QPrinter*)> paint)
{
    Printer().setResolution(kResolution);
    // The dialog's title names the printer's document: this one, not the
    // one printed or previewed last.
    Printer().setDocName(QString::fromStdString(documentName));
    auto* dialog = new QPrintPreviewDialog(&Printer(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [paint](QPrinter* printer) {
        printer->setResolution(kResolution);
        paint(printer);
    });
    // The dialog's own mode actions keep its toolbar in step with the view.
    const QString modeText = m_previewPages == 2 ? QStringLiteral("Show facing pages") : QStringLiteral("Show single page");
    for (QAction* action : dialog->findChildren<QAction*>())
        if (action->text() == modeText)
            action->trigger();
    if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) {
        QObject::connect(dialog, &QDialog::finished, dialog, [this, preview](int) {
            m_previewPages = preview->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
        });
    }
    dialog->show();
    return dialog;
}

void CPrintService::PrintSetup(QWidget* parent)
{
    m_prompts.SetUpPrinter(parent, Printer());
    Printer().setResolution(kResolution);
}

namespace {

// Printer dots per mm, and where the paper's corner lies from the printable
// area's, where a printer's painter has its origin.
double PixelsPerMm(const QPrinter& printer)
{
    return printer.resolution() / 25.4;
}

QPointF PaperOffset(const QPrinter& printer)
{
    return printer.paperRect(QPrinter::DevicePixel).topLeft() - printer.pageRect(QPrinter::DevicePixel).topLeft();
}

}  // namespace

std::optional<Drawing> CPrintService::MakeDrawing(QWidget* parent, const DrawingMaker& make, const QPrinter& printer)
{
    try {
        return make(printer.pageLayout());
    } catch (const std::exception& error) {
        m_prompts.ShowError(parent, ShownMessage(error));
        return std::nullopt;
    }
}

bool CPrintService::PrintDrawing(QWidget* parent, const DrawingMaker& make, const std::string& documentName)
{
    Printer().setResolution(kResolution);
    const std::optional<Drawing> before = MakeDrawing(parent, make, Printer());
    if (!before)
        return false;
    const int pageCount = static_cast<int>(before->pages.size());
    Printer().setFromTo(1, pageCount);
    if (!m_prompts.ChoosePrinter(parent, Printer()))
        return false;
    // The dialog may have chosen other paper.
    const std::optional<Drawing> drawing = MakeDrawing(parent, make, Printer());
    if (!drawing)
        return false;
    QPrinter& printer = Printer();
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? printer.toPage() : static_cast<int>(drawing->pages.size());
    return PaintOnPrinter(
        parent, printer,
        [&](QPainter& painter) {
            PaintDrawingPages(painter, printer, *drawing, PixelsPerMm(printer), PaperOffset(printer), from, to);
        },
        documentName);
}

QPrintPreviewDialog* CPrintService::OpenDrawingPreview(QWidget* parent, const DrawingMaker& make,
                                                       const std::string& documentName)
{
    if (!MakeDrawing(parent, make, Printer()))
        return nullptr;
    return MakePreview(parent, documentName, [make](QPrinter* printer) {
        QPainter painter(printer);
        try {
            const Drawing drawing = make(printer->pageLayout());
            PaintDrawingPages(painter, *printer, drawing, PixelsPerMm(*printer), PaperOffset(*printer), 1,
                              static_cast<int>(drawing.pages.size()));
        } catch (const std::exception&) {
            // Paper chosen in the preview that the template cannot use: the
            // preview stays empty; printing from it says why.
        }
    });
}
