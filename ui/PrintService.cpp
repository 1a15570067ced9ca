#include "ui/PrintService.h"

#include "document/StringTable.h"
#include "ui/Resources.h"
#include "ui/UserPrompts.h"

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
    printer.setResolution(kResolution);  // a print dialog may have chosen another
    printer.setDocName(QString::fromStdString(documentName));
    printer.setFromTo(1, 1);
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
    m_printer->setResolution(kResolution);
    auto* dialog = new QPrintPreviewDialog(m_printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [paint](QPrinter* printer) {
        printer->setResolution(kResolution);
        QPainter painter(printer);
        paint(painter);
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
