#pragma once

#include "analysis/DesignCheck.h"
#include "export/DocumentOptimum.h"
#include "ui/shell/AttachedView.h"

#include <QScrollArea>

#include <cstddef>
#include <optional>

class CPrintService;
class CStrengthPanel;
class CUserPrompts;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;
class QValueAxis;

// The optimum-blade window of a document: the optimum (minimum-induced-loss)
// blade beside the report's, station by station in one table, chord and
// blade angle against the radius for both, the design check of both at the
// design point and the pitch trim of the report's blade, and the optimum
// blade's strength (CStrengthPanel). Worked out once per
// recompute of the document. Its exports and its printing are the optimum
// blade's: stations as CSV, the full-size template as PDF or SVG.
class COptimumView : public QScrollArea, public CAttachedView {
    Q_OBJECT
public:
    // The table's columns.
    enum Column {
        Radius,
        ReportChord,
        OptimumChord,
        ReportBladeAngle,
        OptimumBladeAngle,
        OptimumLift,
        OptimumReynolds,
        Mach,
        kColumnCount
    };

    COptimumView(CTavrinDoc& document, CPrintService& printing, CUserPrompts& prompts,
                 QWidget* parent = nullptr);

    // CChildView
    QWidget* Widget() override { return this; }
    Kind ViewKind() const override { return Kind::Optimum; }
    CChildView* NewViewOf(CTavrinDoc& document, CShell& shell) const override;
    std::string TitleSuffix() const override;
    // ID_FILE_PRINT and ID_FILE_PRINT_PREVIEW: the optimum blade's template;
    // for a case without one, its reason.
    bool OnFilePrint() override;
    void OnFilePrintPreview() override;
    // CDocumentView: the document was recomputed; both blades follow.
    void OnUpdate(CDocumentView* sender) override;

    const DocumentOptimum& Optimum() const { return m_optimum; }
    // The report's blade analysed at the design point; none where the
    // analysis refuses the case.
    const std::optional<DesignCheck>& ReportCheck() const { return m_reportCheck; }
    std::size_t RecomputeCount() const { return m_recomputeCount; }

    QLabel* CheckLabel() const { return m_checkLabel; }
    QLabel* TrimLabel() const { return m_trimLabel; }
    QTableWidget* Table() const { return m_table; }
    QChart* ChordChart() const;
    QChart* BladeAngleChart() const;
    // Chord and blade angle against radius (mm, deg), each blade's.
    QLineSeries* ReportChordSeries() const { return m_chord.report; }
    QLineSeries* OptimumChordSeries() const { return m_chord.optimum; }
    QLineSeries* ReportBladeAngleSeries() const { return m_bladeAngle.report; }
    QLineSeries* OptimumBladeAngleSeries() const { return m_bladeAngle.optimum; }
    // The optimum blade's strength.
    CStrengthPanel* Strength() const { return m_strength; }
    QPushButton* ExportCsvButton() const { return m_exportCsv; }
    QPushButton* ExportPdfButton() const { return m_exportPdf; }
    QPushButton* ExportSvgButton() const { return m_exportSvg; }
    // Opens the optimum blade's limits for the document.
    QPushButton* LimitsButton() const { return m_limits; }
    QLabel* LimitsLabel() const { return m_limitsLabel; }

    QSize sizeHint() const override;

private:
    struct Plot {
        QChartView* view = nullptr;
        QLineSeries* report = nullptr;
        QLineSeries* optimum = nullptr;
        QValueAxis* radiusAxis = nullptr;
        QValueAxis* valueAxis = nullptr;
    };

    Plot MakePlot(const QString& title, const QString& valueTitle);
    void Recompute();
    void Show();
    void ShowPlot(Plot& plot, const QList<QPointF>& report, const QList<QPointF>& optimum, double tip);
    void ShowTable();
    bool ShowRefusal();

    CPrintService& m_printing;
    CUserPrompts& m_prompts;
    DocumentOptimum m_optimum;
    std::optional<DesignCheck> m_reportCheck;
    std::string m_reportRefusal;
    std::size_t m_recomputeCount = 0;
    QLabel* m_checkLabel;
    QLabel* m_trimLabel;
    Plot m_chord;
    Plot m_bladeAngle;
    QTableWidget* m_table;
    CStrengthPanel* m_strength;
    QPushButton* m_exportCsv;
    QPushButton* m_exportPdf;
    QPushButton* m_exportSvg;
    QPushButton* m_limits;
    QLabel* m_limitsLabel;
};
