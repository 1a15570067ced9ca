#pragma once

#include "report/BladeDistribution.h"
#include "ui/shell/AttachedView.h"

#include <QScrollArea>

#include <array>
#include <functional>

class CPlanformWidget;
class QComboBox;
class CPrintService;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

// The blade window: a view of one document that shows, against the radius
// in mm from hub to tip, the chord, blade angle, geometric pitch, Mach
// number and element efficiency of its stations, and the planform to scale.
// Like the report view it holds nothing of the document's: every update
// reads the stations afresh. Its printing and preview are the full-size
// blade template. Below its least readable size it scrolls.
class CBladeView : public QScrollArea, public CAttachedView {
    Q_OBJECT
public:
    // The quantities plotted, in the order of kPlotCount charts.
    enum Plot { Chord, BladeAngle, Pitch, Mach, Efficiency, kPlotCount };
    // The blade shown, plotted and printed: the report's, or the case's
    // optimum blade (no element efficiency; its template on paper).
    enum class Blade { Report, Optimum };

    CBladeView(CTavrinDoc& document, CPrintService& printing, QWidget* parent = nullptr);

    // CChildView
    QWidget* Widget() override { return this; }
    Kind ViewKind() const override { return Kind::Blade; }
    CChildView* NewViewOf(CTavrinDoc& document, CShell& shell) const override;
    std::string TitleSuffix() const override;
    // CDocumentView: the document was recomputed; the plots follow.
    void OnUpdate(CDocumentView* sender) override;

    // ID_FILE_PRINT and ID_FILE_PRINT_PREVIEW: the blade template.
    bool OnFilePrint() override;
    void OnFilePrintPreview() override;

    Blade ShownBlade() const { return m_blade; }
    void ShowBlade(Blade blade);
    // The choice of blade above the plots, in the order of Blade.
    QComboBox* BladeChoice() const { return m_bladeChoice; }

    QChart* Chart(Plot plot) const;
    QLineSeries* Series(Plot plot) const;
    CPlanformWidget* Planform() const { return m_planform; }

    QSize sizeHint() const override;

private:
    struct PlotParts {
        QChartView* view = nullptr;
        QLineSeries* series = nullptr;
        QValueAxis* radiusAxis = nullptr;
        QValueAxis* valueAxis = nullptr;
    };

    void Refresh();
    void ArrangePlots(bool planformAcross);
    PlotParts MakePlot(const QString& title, const QString& valueTitle);

    CPrintService& m_printing;
    CPlanformWidget* m_planform = nullptr;
    QComboBox* m_bladeChoice = nullptr;
    Blade m_blade = Blade::Report;
    class QGridLayout* m_grid = nullptr;
    int m_arrangement = -1;  // 1: the planform across the top, 0: in the first cell
    std::array<PlotParts, kPlotCount> m_plots{};
};
