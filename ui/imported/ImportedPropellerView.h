#pragma once

#include "export/PropellerImport.h"
#include "ui/shell/OtherWindow.h"

#include <QScrollArea>

#include <string>

class CMakerChartsPanel;
class CPrintService;
class CShell;
class CUserPrompts;
class QLabel;
class QPainter;

// The performance window of an imported propeller: what was imported, the
// analysis's warnings, and the makers' charts with measured data beside them.
// It belongs to no case document: nothing in it is saved, and closing it
// asks nothing. Printing and preview: its texts and the charts on one page.
class CImportedPropellerView : public QScrollArea, public COtherWindow {
    Q_OBJECT
public:
    CImportedPropellerView(const PropellerImport& import, ImportedPerformance performance, CPrintService& printing,
                           CUserPrompts& prompts, QWidget* parent = nullptr);

    // COtherWindow: windows of one geometry file are numbered among themselves.
    QWidget* Widget() override { return this; }
    std::string Source() const override;
    std::string TitleName() const override { return m_performance.title; }
    std::string TitleSuffix() const override;
    // The summary, sections and warnings lines above the makers' charts
    // with their measured points, as large as the page leaves room for;
    // named after the window.
    bool OnFilePrint() override;
    void OnFilePrintPreview() override;

    const PropellerImport& Import() const { return m_import; }
    const ImportedPerformance& Performance() const { return m_performance; }
    QLabel* SummaryLabel() const { return m_summary; }
    QLabel* SectionsLabel() const { return m_sections; }
    QLabel* WarningsLabel() const { return m_warnings; }
    CMakerChartsPanel* Charts() const { return m_charts; }

    QSize sizeHint() const override;

private:
    void PaintPage(QPainter& painter) const;

    PropellerImport m_import;
    ImportedPerformance m_performance;
    CPrintService& m_printing;
    QLabel* m_summary;
    QLabel* m_sections;
    QLabel* m_warnings;
    CMakerChartsPanel* m_charts;
};

// " - Performance" after the geometry file's name.
std::string ImportedWindowTitle(const ImportedPerformance& performance);

// Analyses the import and opens its window in the shell, shown and active; a
// file or propeller that cannot be analysed is shown in a message instead and
// nothing opens (null).
CImportedPropellerView* OpenImportedPropeller(CShell& shell, const PropellerImport& import);
