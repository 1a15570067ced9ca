#pragma once

#include "export/DocumentPerformance.h"
#include "ui/shell/AttachedView.h"

#include <QScrollArea>

#include <cstddef>

class CMakerChartsPanel;
class CPerformancePlots;
class CPrintService;
class CSweepChart;
class CUserPrompts;
class QLabel;
class QPainter;
class QPushButton;
class QToolButton;

// The performance window of a document: how its designed blade performs
// from static thrust to top speed. The design check at a glance (thrust at
// the design point against the aircraft's drag, as a ratio and in newtons),
// thrust and drag against airspeed at the design engine speed and against
// engine speed at the design airspeed with the design point and where thrust
// meets drag, and the analysis's assumptions. A case the analysis refuses
// shows the reason instead. The analysis runs once per recompute of the
// document, never per paint. Exports: the sweeps as CSV, the plots as PNG;
// printing and preview: the plots on one page. A window too small for it all scrolls rather than squeezes the charts.
class CPerformanceView : public QScrollArea, public CAttachedView {
    Q_OBJECT
public:
    CPerformanceView(CTavrinDoc& document, CPrintService& printing, CUserPrompts& prompts,
                     QWidget* parent = nullptr);

    // CChildView
    QWidget* Widget() override { return this; }
    Kind ViewKind() const override { return Kind::Performance; }
    CChildView* NewViewOf(CTavrinDoc& document, CShell& shell) const override;
    std::string TitleSuffix() const override;
    // ID_FILE_PRINT and ID_FILE_PRINT_PREVIEW: the plots, on one page; for
    // a case the analysis refuses, its reason.
    bool OnFilePrint() override;
    void OnFilePrintPreview() override;
    // CDocumentView: the document was recomputed, so the analysis is too.
    void OnUpdate(CDocumentView* sender) override;

    const DocumentPerformance& Performance() const { return m_performance; }
    // How many times the analysis has run: once per update of the document.
    std::size_t AnalysisCount() const { return m_analysisCount; }

    // The save dialog, then the file written atomically; failures shown.
    // True once written.
    bool ExportCsv();
    bool ExportPng();
    // The design check and both charts as the PNG export draws them: the
    // window's plots at CPerformancePlots::kImageSize.
    QImage RenderPlots() const;

    CPerformancePlots* Plots() const { return m_plots; }
    // CT, CP and efficiency against J and the static figures, with measured data.
    CMakerChartsPanel* MakerCharts() const { return m_makerCharts; }
    QLabel* CheckLabel() const;
    QLabel* RefusalLabel() const { return m_refusalLabel; }
    QLabel* AssumptionsLabel() const { return m_assumptionsLabel; }
    // Shows or hides the assumptions' list; shown at first.
    QToolButton* AssumptionsToggle() const { return m_assumptionsToggle; }
    CSweepChart* AirspeedChart() const;
    CSweepChart* EngineSpeedChart() const;
    QPushButton* ExportCsvButton() const { return m_exportCsv; }
    QPushButton* ExportPngButton() const { return m_exportPng; }

    QSize sizeHint() const override;

private:
    void Reanalyse();
    void ShowPerformance();
    void PaintPage(QPainter& painter) const;
    // A refused case's reason in a message box: true when there was one.
    bool ShowRefusal();

    CPrintService& m_printing;
    CUserPrompts& m_prompts;
    DocumentPerformance m_performance;
    std::size_t m_analysisCount = 0;
    CPerformancePlots* m_plots;
    CMakerChartsPanel* m_makerCharts;
    QLabel* m_refusalLabel;
    QLabel* m_assumptionsLabel;
    QToolButton* m_assumptionsToggle;
    QPushButton* m_exportCsv;
    QPushButton* m_exportPng;
};
