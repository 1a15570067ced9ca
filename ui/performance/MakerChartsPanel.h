#pragma once

#include "ui/performance/MakerChartsPlots.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class CUserPrompts;
class QPushButton;

// The makers' charts of a performance window with what the user does to them:
// measured files added from the UIUC database's formats (a run of J, CT, CP,
// eta, or a static file of RPM, CT, CP) and cleared, and the charts exported
// as CSV (the analysis's points, as `tavra-cli analyze` writes them) and PNG.
// The measured files stay while the analysis is shown anew.
class CMakerChartsPanel : public QWidget {
    Q_OBJECT
public:
    // proposedName gives an export's proposed file name for its ending.
    CMakerChartsPanel(CUserPrompts& prompts, std::function<std::string(std::string_view)> proposedName,
                      QWidget* parent = nullptr);

    // A new analysis, at the air density (kg/m^3) and diameter (m) that turn
    // measured static coefficients into newtons and watts.
    void ShowAnalysis(const MakerCharts& charts, double density, double diameter);
    const MakerChartsShown& Shown() const { return m_shown; }

    // Reads the file and draws it beside the analysis; a file that cannot be
    // read is named in a message and changes nothing. True when added.
    bool AddMeasuredFile(const std::string& path);
    // The open dialog, several files chosen at once, then AddMeasuredFile for
    // each; true when any was added.
    bool AddMeasured();
    void ClearMeasured();

    bool ExportCsv();
    bool ExportPng();

    CMakerChartsPlots* Plots() const { return m_plots; }
    QPushButton* AddMeasuredButton() const { return m_add; }
    QPushButton* ClearMeasuredButton() const { return m_clear; }
    QPushButton* ExportCsvButton() const { return m_exportCsv; }
    QPushButton* ExportPngButton() const { return m_exportPng; }

private:
    void Redraw();

    CUserPrompts& m_prompts;
    std::function<std::string(std::string_view)> m_proposedName;
    MakerChartsShown m_shown;
    CMakerChartsPlots* m_plots;
    QPushButton* m_add;
    QPushButton* m_clear;
    QPushButton* m_exportCsv;
    QPushButton* m_exportPng;
};
