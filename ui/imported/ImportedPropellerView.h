#pragma once

#include "export/PropellerImport.h"

#include <QScrollArea>

#include <string>

class CMakerChartsPanel;
class CShell;
class CUserPrompts;
class QLabel;

// The performance window of an imported propeller: what was imported, the
// analysis's warnings, and the makers' charts with measured data beside them.
// It belongs to no case document: nothing in it is saved, and closing it
// asks nothing.
class CImportedPropellerView : public QScrollArea {
    Q_OBJECT
public:
    CImportedPropellerView(const PropellerImport& import, ImportedPerformance performance,
                           CUserPrompts& prompts, QWidget* parent = nullptr);

    const PropellerImport& Import() const { return m_import; }
    const ImportedPerformance& Performance() const { return m_performance; }
    QLabel* SummaryLabel() const { return m_summary; }
    QLabel* SectionsLabel() const { return m_sections; }
    QLabel* WarningsLabel() const { return m_warnings; }
    CMakerChartsPanel* Charts() const { return m_charts; }

    QSize sizeHint() const override;

private:
    PropellerImport m_import;
    ImportedPerformance m_performance;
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
