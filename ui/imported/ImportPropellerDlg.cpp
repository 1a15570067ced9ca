#include "ui/imported/ImportPropellerDlg.h"

#include "input/FieldText.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Resources.h"
#include "ui/shell/UserPrompts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace {

// The dialogs' own ranges where there is one; the rest wide enough for any
// small propeller a builder may measure.
constexpr DoubleRange kDiameterMm{10.0, 2000.0};
constexpr UnsignedRange kBlades{1, 25};
constexpr DoubleRange kHubMm{0.0, 1000.0};
constexpr DoubleRange kEngineSpeedRpm{100.0, 200000.0};

constexpr const char* kGeometryFilter = "Blade geometry (*.txt *.PE0 *.pe0 *.csv)";
constexpr const char* kPolarFilter = "Polars (*.txt *.dat)";

}  // namespace

CImportPropellerDlg::CImportPropellerDlg(CUserPrompts& prompts, QWidget* parent)
    : QDialog(parent),
      m_prompts(prompts),
      m_geometry(new QLineEdit),
      m_browseGeometry(new QPushButton(tr("&Browse..."))),
      m_diameter(new QLineEdit),
      m_blades(new QLineEdit(QStringLiteral("2"))),
      m_hub(new QLineEdit),
      m_polars(new QListWidget),
      m_addPolar(new QPushButton(tr("&Add..."))),
      m_removePolar(new QPushButton(tr("&Remove"))),
      m_engineSpeed(new QLineEdit(QStringLiteral("6000")))
{
    setWindowTitle(tr("Import Propeller"));
    m_hub->setPlaceholderText(tr("the first station's"));
    const auto range = [](double low, double high) {
        return tr("from %1 to %2").arg(QString::fromStdString(FormatDoubleField(low)),
                                       QString::fromStdString(FormatDoubleField(high)));
    };
    m_geometry->setToolTip(tr("The blade's geometry: a UIUC table (r/R c/R beta), a maker's .PE0 file, or a "
                              "stations CSV with radius_mm, chord_mm and blade_angle_deg."));
    m_diameter->setToolTip(tr("The propeller's diameter, in mm, %1.").arg(range(kDiameterMm.minimum, kDiameterMm.maximum)));
    m_blades->setToolTip(tr("The number of blades, a whole number %1.").arg(range(kBlades.minimum, kBlades.maximum)));
    m_hub->setToolTip(tr("The radius the blade starts at, in mm, %1; empty: the first station's.")
                          .arg(range(kHubMm.minimum, kHubMm.maximum)));
    m_polars->setToolTip(tr("The section's polars, XFOIL or XFLR5 text, one file for each Reynolds number."));
    m_engineSpeed->setToolTip(tr("The engine speed the charts are drawn at, in rev/min, %1.")
                                  .arg(range(kEngineSpeedRpm.minimum, kEngineSpeedRpm.maximum)));
    m_polars->setMinimumHeight(110);

    auto* geometry = new QHBoxLayout;
    geometry->addWidget(m_geometry, 1);
    geometry->addWidget(m_browseGeometry);
    auto* polarButtons = new QVBoxLayout;
    polarButtons->addWidget(m_addPolar);
    polarButtons->addWidget(m_removePolar);
    polarButtons->addStretch(1);
    auto* polars = new QHBoxLayout;
    polars->addWidget(m_polars, 1);
    polars->addLayout(polarButtons);

    // A row whose field is a layout needs its label's buddy set by hand,
    // or the label shows its '&' instead of a shortcut.
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* made = new QLabel(text, this);
        made->setBuddy(buddy);
        return made;
    };
    auto* form = new QFormLayout;
    form->addRow(label(tr("&Geometry file:"), m_geometry), geometry);
    form->addRow(tr("&Diameter (mm):"), m_diameter);
    form->addRow(tr("Number of &blades:"), m_blades);
    form->addRow(tr("&Hub radius (mm):"), m_hub);
    form->addRow(label(tr("&Polar files:"), m_polars), polars);
    form->addRow(tr("&Engine speed of the charts (rev/min):"), m_engineSpeed);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(620, sizeHint().height());

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_browseGeometry, &QPushButton::clicked, this, [this] {
        if (const auto path = m_prompts.GetOpenFileName(this, "Blade Geometry",
                                                        {kGeometryFilter, std::string(res::kFilterAllFiles)}))
            m_geometry->setText(ToQString(*path));
    });
    connect(m_addPolar, &QPushButton::clicked, this, [this] {
        // Each file by its name, the whole path in its tooltip and data; a
        // file in the list already is not added again.
        for (const std::string& path :
             m_prompts.GetOpenFileNames(this, "Polar Files", {kPolarFilter, std::string(res::kFilterAllFiles)})) {
            if (HasPolar(path))
                continue;
            auto* item = new QListWidgetItem(ToQString(std::filesystem::path(path).filename().string()), m_polars);
            item->setData(Qt::UserRole, ToQString(path));
            item->setToolTip(ToQString(path));
        }
    });
    m_polars->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_removePolar, &QPushButton::clicked, this, [this] { qDeleteAll(m_polars->selectedItems()); });
}

bool CImportPropellerDlg::HasPolar(const std::string& path) const
{
    const std::filesystem::path wanted = std::filesystem::path(path).lexically_normal();
    for (int i = 0; i < m_polars->count(); ++i)
        if (std::filesystem::path(m_polars->item(i)->data(Qt::UserRole).toString().toStdString()).lexically_normal() ==
            wanted)
            return true;
    return false;
}

bool CImportPropellerDlg::Refuse(QLineEdit* edit, const std::string& message)
{
    m_prompts.ShowError(this, message);
    if (edit != nullptr) {
        edit->setFocus();
        edit->selectAll();
    }
    return false;
}

std::optional<PropellerImport> CImportPropellerDlg::ReadEntries()
{
    PropellerImport import;
    import.geometryFile = m_geometry->text().trimmed().toStdString();
    if (import.geometryFile.empty()) {
        Refuse(m_geometry, "Please choose the blade's geometry file.");
        return std::nullopt;
    }
    const FieldResult<double> diameter = ReadDoubleField(m_diameter->text().toStdString(), kDiameterMm);
    if (!diameter) {
        Refuse(m_diameter, diameter.message);
        return std::nullopt;
    }
    import.diameter = *diameter.value * 0.001;
    const FieldResult<std::uint32_t> blades = ReadUnsignedField(m_blades->text().toStdString(), kBlades);
    if (!blades) {
        Refuse(m_blades, blades.message);
        return std::nullopt;
    }
    import.blades = *blades.value;
    if (!m_hub->text().trimmed().isEmpty()) {
        const FieldResult<double> hub = ReadDoubleField(m_hub->text().toStdString(), kHubMm);
        if (!hub) {
            Refuse(m_hub, hub.message);
            return std::nullopt;
        }
        import.hubRadius = *hub.value * 0.001;
    }
    for (int i = 0; i < m_polars->count(); ++i)
        import.polarFiles.push_back(m_polars->item(i)->data(Qt::UserRole).toString().toStdString());
    if (import.polarFiles.empty()) {
        Refuse(nullptr, "Please add the polar files of the blade's section.");
        m_addPolar->setFocus();
        return std::nullopt;
    }
    const FieldResult<double> rpm = ReadDoubleField(m_engineSpeed->text().toStdString(), kEngineSpeedRpm);
    if (!rpm) {
        Refuse(m_engineSpeed, rpm.message);
        return std::nullopt;
    }
    import.engineSpeed = *rpm.value / 60.0;
    return import;
}

void CImportPropellerDlg::accept()
{
    m_import = ReadEntries();
    if (m_import)
        QDialog::accept();
}
