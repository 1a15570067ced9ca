#pragma once

#include "export/DocumentOptimum.h"

#include <QDialog>

#include <optional>
#include <string>

class CTavrinDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The limits of a document's optimum blade, as `tavra-cli optimum` takes
// them: whether it is the buildable optimum, and then its least thickness
// and chord (mm), hub radius (mm), material and least safety factor, which
// a way of making (printing with a 0.4 mm nozzle, carving) fills with its
// defaults. The
// fields refuse what the command line refuses, with the same sentence after
// the field's name, and OK stays on the dialog while one is refused. The
// values last taken are kept in the settings and proposed for a document
// without limits of its own.
class COptimumLimitsDlg : public QDialog {
    Q_OBJECT
public:
    explicit COptimumLimitsDlg(const OptimumLimitsChoice& proposed, QWidget* parent = nullptr);

    // The choice the fields make; empty, with Refusal() naming the field,
    // while one is refused.
    std::optional<OptimumLimitsChoice> Choice();
    const std::string& Refusal() const { return m_refusal; }
    const std::optional<OptimumLimitsChoice>& Chosen() const { return m_chosen; }

    QCheckBox* Buildable() const { return m_buildable; }
    QComboBox* Making() const { return m_making; }
    QLineEdit* MinThickness() const { return m_minThickness; }
    QLineEdit* MinChord() const { return m_minChord; }
    QLineEdit* HubRadius() const { return m_hubRadius; }
    QComboBox* Material() const { return m_material; }
    QLineEdit* SafetyFactor() const { return m_safetyFactor; }

    void accept() override;

private:
    void ShowEnabled();
    void ShowLimits(const BuildableLimits& limits);

    QCheckBox* m_buildable;
    QComboBox* m_making;
    QLineEdit* m_minThickness;
    QLineEdit* m_minChord;
    QLineEdit* m_hubRadius;
    QComboBox* m_material;
    QLineEdit* m_safetyFactor;
    QLabel* m_message;
    std::string m_refusal;
    std::optional<OptimumLimitsChoice> m_chosen;
};

// Opens the dialog for the document (not modal); on OK the document keeps
// the choice and every window of it shows the blade anew.
COptimumLimitsDlg* OpenOptimumLimits(CTavrinDoc& document, QWidget* parent);
