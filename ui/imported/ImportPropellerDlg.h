#pragma once

#include "export/PropellerImport.h"

#include <QDialog>

#include <optional>

class CUserPrompts;
class QLineEdit;
class QListWidget;
class QPushButton;

// File > Import Propeller: a blade geometry file (a UIUC table, a maker's
// .PE0 file or a stations CSV), its diameter and blade count, the hub radius
// (the first station's unless given), the polar files of its section and the
// engine speed of its charts. OK reads the entries by the input rules; the
// first one refused is named in a message and takes the focus, and the
// dialog stays open.
class CImportPropellerDlg : public QDialog {
    Q_OBJECT
public:
    CImportPropellerDlg(CUserPrompts& prompts, QWidget* parent = nullptr);

    // The entries as an import, or nothing after the message for the first
    // entry refused.
    std::optional<PropellerImport> ReadEntries();
    // What OK accepted.
    const std::optional<PropellerImport>& Import() const { return m_import; }

    QLineEdit* GeometryEdit() const { return m_geometry; }
    QLineEdit* DiameterEdit() const { return m_diameter; }
    QLineEdit* BladesEdit() const { return m_blades; }
    QLineEdit* HubEdit() const { return m_hub; }
    QLineEdit* EngineSpeedEdit() const { return m_engineSpeed; }
    QListWidget* PolarList() const { return m_polars; }
    QPushButton* BrowseGeometryButton() const { return m_browseGeometry; }
    QPushButton* AddPolarsButton() const { return m_addPolar; }
    QPushButton* RemovePolarButton() const { return m_removePolar; }

    void accept() override;

private:
    bool Refuse(QLineEdit* edit, const std::string& message);
    bool HasPolar(const std::string& path) const;

    CUserPrompts& m_prompts;
    QLineEdit* m_geometry;
    QPushButton* m_browseGeometry;
    QLineEdit* m_diameter;
    QLineEdit* m_blades;
    QLineEdit* m_hub;
    QListWidget* m_polars;
    QPushButton* m_addPolar;
    QPushButton* m_removePolar;
    QLineEdit* m_engineSpeed;
    std::optional<PropellerImport> m_import;
};
