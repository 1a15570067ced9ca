#pragma once

#include "ui/model3d/SolidExport.h"

#include <QDialog>

#include <optional>
#include <string>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// The options of File > Export 3-D Model..., as `tavra-cli solid` takes
// them: format, blade, section (a NACA name or a coordinates file), the
// thickness at the hub and at the tip, the hub's sizes, the rotation and the
// STL's tolerance. An empty size field keeps its default, which it shows
// greyed. It refuses what the command line refuses, with the same sentence
// (solid/SolidEntries.h) after the field's name, and OK stays on the dialog
// while one is refused.
// Opened from the 3-D model window it is "3-D Model Options" and leaves out
// the file's format and tolerance (kept as proposed).
class CSolidExportDlg : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { exportFile, model3dWindow };

    // The fields show the proposed choice.
    explicit CSolidExportDlg(double propellerDiameter, const SolidExportChoice& proposed = {},
                             Purpose purpose = Purpose::exportFile, QWidget* parent = nullptr);

    // The choice the fields make; empty, with Refusal() naming the field,
    // while one is refused.
    std::optional<SolidExportChoice> Choice();
    const std::string& Refusal() const { return m_refusal; }
    // The choice OK took; empty before.
    const std::optional<SolidExportChoice>& Chosen() const { return m_chosen; }

    QComboBox* Format() const { return m_format; }
    QComboBox* Blade() const { return m_blade; }
    QLineEdit* Section() const { return m_section; }
    QLineEdit* ThicknessRoot() const { return m_thicknessRoot; }
    QLineEdit* ThicknessTip() const { return m_thicknessTip; }
    QLineEdit* HubDiameter() const { return m_hubDiameter; }
    QLineEdit* HubThickness() const { return m_hubThickness; }
    QLineEdit* Shaft() const { return m_shaft; }
    QComboBox* Rotation() const { return m_rotation; }
    QLineEdit* Tolerance() const { return m_tolerance; }

    void accept() override;

private:
    void Propose(const SolidExportChoice& choice);

    QComboBox* m_format;
    QComboBox* m_blade;
    QLineEdit* m_section;
    QLineEdit* m_thicknessRoot;
    QLineEdit* m_thicknessTip;
    QLineEdit* m_hubDiameter;
    QLineEdit* m_hubThickness;
    QLineEdit* m_shaft;
    QComboBox* m_rotation;
    QLineEdit* m_tolerance;
    QLabel* m_message;
    std::string m_refusal;
    std::optional<SolidExportChoice> m_chosen;
};
