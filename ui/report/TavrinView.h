#pragma once

#include "export/ReportWarnings.h"
#include "ui/shell/ChildView.h"
#include "ui/shell/CommandIds.h"

#include <QAbstractScrollArea>
#include <QSize>

#include <functional>

class CDC;
class CInputDialog;
class CPrintService;
class CReportWarningsBar;
class CTavrinDoc;
class CUserPrompts;
class QPainter;

// The report of one document in a scrolling child window, and its printing
// and preview. It holds nothing of its own: every paint composes the report
// afresh. The scroll area is 1400 x 1800 pixels, taller when the report
// needs more, with page steps of 700 / 900 and line steps of 28 / 36.
// Above the scroll area, a band says what the report's blade does against
// the drag (CReportWarningsBar), worked out at every recompute.
class CTavrinView : public QAbstractScrollArea, public CChildView {
    Q_OBJECT
public:
    static constexpr QSize kTotalSize{1400, 1800};
    static constexpr QSize kPageStep{700, 900};
    static constexpr QSize kLineStep{28, 36};

    CTavrinView(CTavrinDoc& document, CPrintService& printing, CUserPrompts& prompts, QWidget* parent = nullptr);
    ~CTavrinView() override;

    // Null once the view has left its document (its window is closing).
    CTavrinDoc* GetDocument() const override { return m_document; }
    void DetachFromDocument() override;
    QWidget* Widget() override { return this; }
    Kind ViewKind() const override { return Kind::Report; }
    CChildView* NewViewOf(CTavrinDoc& document, CShell& shell) const override;

    // The scroll area: kTotalSize, or as tall as the report where it is
    // taller (its last line and one pitch below it).
    QSize TotalSize() const;

    // Sets the scroll sizes; called once before the first paint.
    void OnInitialUpdate();
    // Draws the whole report into dc (screen, printer or preview).
    void OnDraw(CDC& dc);
    // Every page of the report on a printer's painter (PaintReportPages).
    void OnPrint(QPainter& painter);

    // ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW.
    bool OnFilePrint() override;
    bool OnFilePrintDirect(const std::string& printerName = {});
    void OnFilePrintPreview() override;

    // The "Input Data" commands: each opens its input dialog over the main
    // window, modal, and returns once it is shown. When the dialog ends with
    // OK, its values go into the document's case in the case's units and the
    // document recomputes (which marks it modified and redraws its views);
    // any other end changes nothing.
    void EditCaseAndAtmosphere();
    void EditAircraftData();
    void EditPropellerData();

    // CDocumentView: the document changed, so the whole view is repainted.
    void OnUpdate(CDocumentView* sender) override;

    QSize sizeHint() const override;

    // The band above the report, and what it says.
    CReportWarningsBar* WarningsBar() const { return m_warningsBar; }
    const ReportWarnings& Warnings() const { return m_warnings; }

signals:
    // The document recomputed (after OnUpdate's repaint request).
    void DocumentChanged();
    // A command of the band's buttons, for the active document (this one's).
    void CommandRequested(CommandId id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollRanges();
    void UpdateWarnings();
    // The band's height for the window's width, kept clear of the viewport.
    void PlaceWarningsBar();
    std::string DocumentName() const;
    // Shows dialog modal over the application; once it ends with OK,
    // confirmed runs while this view still has its document.
    void RunInputDialog(CInputDialog* dialog, std::function<void(CTavrinDoc&)> confirmed);

    CTavrinDoc* m_document;
    CPrintService& m_printing;
    CUserPrompts& m_prompts;
    bool m_scrollSizesSet = false;
    CReportWarningsBar* m_warningsBar;
    ReportWarnings m_warnings;
};
