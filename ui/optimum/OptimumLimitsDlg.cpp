#include "ui/optimum/OptimumLimitsDlg.h"

#include "document/TavrinDoc.h"
#include "input/FieldText.h"
#include "strength/Material.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QVBoxLayout>

namespace {

constexpr double kMmPerMetre = 1000.0;

// The settings' group: what a builder's process is outlives a document.
constexpr const char* kSettingsGroup = "Buildable Optimum";

QString NumberText(double value)
{
    return QString::fromStdString(FormatDoubleField(value));
}

// The limits last taken, or printing's with a 0.4 mm nozzle.
OptimumLimitsChoice RememberedLimits()
{
    OptimumLimitsChoice choice;
    BuildableLimits limits = PrintingLimits(kDefaultNozzleDiameter);
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(kSettingsGroup));
    limits.minThickness = settings.value("MinThickness", limits.minThickness).toDouble();
    limits.minChord = settings.value("MinChord", limits.minChord).toDouble();
    limits.leastSafetyFactor = settings.value("SafetyFactor", limits.leastSafetyFactor).toDouble();
    const std::string material =
        settings.value("Material", QString::fromStdString(limits.material->name)).toString().toStdString();
    for (const Material& known : KnownMaterials())
        if (known.name == material)
            limits.material = known;
    choice.hubRadius = settings.value("HubRadius", choice.hubRadius).toDouble();
    settings.endGroup();
    choice.limits = limits;
    return choice;
}

void Remember(const OptimumLimitsChoice& choice)
{
    if (!choice.limits)
        return;
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(kSettingsGroup));
    settings.setValue("MinThickness", choice.limits->minThickness);
    settings.setValue("MinChord", choice.limits->minChord);
    settings.setValue("SafetyFactor", choice.limits->leastSafetyFactor);
    settings.setValue("Material", QString::fromStdString(choice.limits->material->name));
    settings.setValue("HubRadius", choice.hubRadius);
    settings.endGroup();
}

QLineEdit* Field(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

}  // namespace

COptimumLimitsDlg::COptimumLimitsDlg(const OptimumLimitsChoice& proposed, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Optimum Blade Limits"));
    const OptimumLimitsChoice shown = proposed.limits ? proposed : RememberedLimits();
    const BuildableLimits& limits = *shown.limits;

    m_buildable = new QCheckBox(tr("The buildable optimum: widened where it would be too thin, "
                                   "too narrow or too weak"), this);
    m_buildable->setObjectName(QStringLiteral("buildable"));
    m_buildable->setChecked(proposed.limits.has_value());
    m_making = new QComboBox(this);
    m_making->setObjectName(QStringLiteral("making"));
    m_making->addItems({tr("Printed, 0.4 mm nozzle"), tr("Carved")});
    m_minThickness = Field(this, "minThickness");
    m_minChord = Field(this, "minChord");
    m_hubRadius = Field(this, "hubRadius");
    m_hubRadius->setText(NumberText(shown.hubRadius * kMmPerMetre));
    m_material = new QComboBox(this);
    m_material->setObjectName(QStringLiteral("material"));
    for (const ::Material& known : KnownMaterials())
        m_material->addItem(QString::fromStdString(known.name));
    m_safetyFactor = Field(this, "safetyFactor");
    ShowLimits(limits);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(m_buildable);
    form->addRow(tr("Made"), m_making);
    form->addRow(tr("Least thickness, mm"), m_minThickness);
    form->addRow(tr("Least chord, mm"), m_minChord);
    form->addRow(tr("Hub radius, mm"), m_hubRadius);
    form->addRow(tr("Material"), m_material);
    form->addRow(tr("Least safety factor"), m_safetyFactor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptimumLimitsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptimumLimitsDlg::reject);
    connect(m_buildable, &QCheckBox::toggled, this, [this] { ShowEnabled(); });
    // A way of making chosen fills the fields with its defaults.
    connect(m_making, &QComboBox::activated, this, [this](int index) {
        ShowLimits(index == 1 ? CarvingLimits() : PrintingLimits(kDefaultNozzleDiameter));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
    ShowEnabled();
}

void COptimumLimitsDlg::ShowLimits(const BuildableLimits& limits)
{
    m_minThickness->setText(NumberText(limits.minThickness * kMmPerMetre));
    m_minChord->setText(NumberText(limits.minChord * kMmPerMetre));
    m_material->setCurrentText(QString::fromStdString(limits.material->name));
    m_safetyFactor->setText(NumberText(limits.leastSafetyFactor));
}

void COptimumLimitsDlg::ShowEnabled()
{
    const bool on = m_buildable->isChecked();
    for (QWidget* field : std::initializer_list<QWidget*>{m_making, m_minThickness, m_minChord,
                                                          m_hubRadius, m_material, m_safetyFactor})
        field->setEnabled(on);
}

std::optional<OptimumLimitsChoice> COptimumLimitsDlg::Choice()
{
    m_refusal.clear();
    OptimumLimitsChoice choice;
    if (!m_buildable->isChecked()) {
        m_message->clear();
        return choice;
    }
    const auto read = [this](const QLineEdit* field, const char* label, DoubleRange range) {
        const FieldResult<double> value = ReadDoubleField(field->text().toStdString(), range);
        if (!value && m_refusal.empty())
            m_refusal = std::string(label) + ": " + value.message;
        return value.value.value_or(0.0);
    };
    BuildableLimits limits = PrintingLimits(kDefaultNozzleDiameter);
    limits.minThickness =
        read(m_minThickness, "Least thickness", {0.0, kMaxLeastThicknessMm}) / kMmPerMetre;
    limits.minChord = read(m_minChord, "Least chord", {0.0, kMaxLeastChordMm}) / kMmPerMetre;
    choice.hubRadius = read(m_hubRadius, "Hub radius", {0.0, kMaxHubRadiusMm}) / kMmPerMetre;
    limits.material = KnownMaterials()[static_cast<std::size_t>(m_material->currentIndex())];
    limits.leastSafetyFactor = read(m_safetyFactor, "Least safety factor",
                                    {kMinLeastSafetyFactor, kMaxLeastSafetyFactor});
    m_message->setText(QString::fromStdString(m_refusal));
    if (!m_refusal.empty())
        return std::nullopt;
    choice.limits = limits;
    return choice;
}

void COptimumLimitsDlg::accept()
{
    m_chosen = Choice();
    if (!m_chosen)
        return;
    Remember(*m_chosen);
    QDialog::accept();
}

COptimumLimitsDlg* OpenOptimumLimits(CTavrinDoc& document, QWidget* parent)
{
    auto* dialog = new COptimumLimitsDlg(OptimumLimitsOf(document), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The document may close while the dialog is open: its windows go with it.
    QObject::connect(dialog, &QDialog::accepted, parent, [&document, dialog] {
        if (!dialog->Chosen())
            return;
        SetOptimumLimits(document, *dialog->Chosen());
        document.UpdateAllViews(nullptr);
    });
    dialog->open();
    return dialog;
}
