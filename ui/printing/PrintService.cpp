#include "ui/printing/PrintService.h"

#include "text/StringTable.h"
#include "ui/printing/TemplatePrinting.h"
#include "ui/shell/Resources.h"
#include "ui/shell/UserPrompts.h"

#include <QAction>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

CPrintService::CPrintService(CUserPrompts& prompts)
    : m_prompts(prompts), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setResolution(kResolution);
}

CPrintService::~CPrintService() = default;

bool CPrintService::PrintPage(QWidget* parent, QPrinter& printer, const PagePainter& paint,
                              const std::string& documentName)
{
    printer.setFromTo(1, 1);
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
    m_printer->setResolution(kResolution);
    if (!m_prompts.ChoosePrinter(parent, *m_printer))
        return false;
    return PrintPage(parent, *m_printer, paint, documentName);
}

bool CPrintService::PrintDirect(QWidget* parent, const PagePainter& paint, const std::string& documentName,
                                const std::string& printerName)
{
    if (!printerName.empty()) {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setPrinterName(QString::fromStdString(printerName));
    }
    return PrintPage(parent, *m_printer, paint, documentName);
}

QPrintPreviewDialog* CPrintService::OpenPreview(QWidget* parent, const PagePainter& paint)
{
    return MakePreview(parent, [paint](QPrinter* printer) {
        QPainter painter(printer);
        paint(painter);
    });
}

QPrintPreviewDialog* CPrintService::MakePreview(QWidget* parent, std::function<void(QPrinter*)> paint)
{
    m_printer->setResolution(kResolution);
    auto* dialog = new QPrintPreviewDialog(m_printer.get(), parent);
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
    m_prompts.SetUpPrinter(parent, *m_printer);
    m_printer->setResolution(kResolution);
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
        m_prompts.ShowError(parent, error.what());
        return std::nullopt;
    }
}

bool CPrintService::PrintDrawing(QWidget* parent, const DrawingMaker& make, const std::string& documentName)
{
    m_printer->setResolution(kResolution);
    const std::optional<Drawing> before = MakeDrawing(parent, make, *m_printer);
    if (!before)
        return false;
    const int pageCount = static_cast<int>(before->pages.size());
    m_printer->setFromTo(1, pageCount);
    if (!m_prompts.ChoosePrinter(parent, *m_printer))
        return false;
    // The dialog may have chosen other paper.
    const std::optional<Drawing> drawing = MakeDrawing(parent, make, *m_printer);
    if (!drawing)
        return false;
    QPrinter& printer = *m_printer;
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? printer.toPage() : static_cast<int>(drawing->pages.size());
    return PaintOnPrinter(
        parent, printer,
        [&](QPainter& painter) {
            PaintDrawingPages(painter, printer, *drawing, PixelsPerMm(printer), PaperOffset(printer), from, to);
        },
        documentName);
}

QPrintPreviewDialog* CPrintService::OpenDrawingPreview(QWidget* parent, const DrawingMaker& make)
{
    if (!MakeDrawing(parent, make, *m_printer))
        return nullptr;
    return MakePreview(parent, [make](QPrinter* printer) {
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
