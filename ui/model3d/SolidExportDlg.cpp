#include "ui/model3d/SolidExportDlg.h"

#include "input/EntryLength.h"
#include "input/FieldText.h"
#include "solid/NacaSection.h"
#include "solid/SolidError.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLineEdit* SizeField(QWidget* parent, const char* name, double shown)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setPlaceholderText(QString::fromStdString(FormatDoubleField(shown)));
    return field;
}

// The field's number above 0, or empty for an empty field; the refusal
// names the field.
std::optional<double> ReadSize(const QLineEdit* field, const char* label, std::string& refusal,
                               bool& refused)
{
    const std::string text = field->text().trimmed().toStdString();
    if (text.empty())
        return std::nullopt;
    const std::optional<double> value = WhyEntryTooLong(text) ? std::nullopt : ReadDecimalNumber(text);
    if (!value || !(*value > 0.0) || !std::isfinite(*value)) {
        if (!refused)
            refusal = std::string(label) + ": Please enter a number above 0.";
        refused = true;
        return std::nullopt;
    }
    return value;
}

struct ThicknessPercent {
    double root = 0.0;
    double tip = 0.0;
};

// The thickness at the hub and at the tip that the empty fields stand for
// with the section entered: a NACA name's XX and two thirds of it.
ThicknessPercent DefaultThickness(const QString& section)
{
    const std::optional<NacaFourDigit> naca = ParseNacaName(section.trimmed().toStdString());
    const double root = naca ? naca->thickness : NacaFourDigit{}.thickness;
    return {root, root * 2.0 / 3.0};
}

}  // namespace

CSolidExportDlg::CSolidExportDlg(double propellerDiameter, const SolidExportChoice& proposed,
                                 Purpose purpose, QWidget* parent)
    : QDialog(parent)
{
    const bool forFile = purpose == Purpose::exportFile;
    setWindowTitle(forFile ? tr("Export 3-D Model") : tr("3-D Model Options"));
    const HubSize hub = HubSizeFor(SolidOptions{}, propellerDiameter);
    auto* form = new QFormLayout;
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("format"));
    m_format->addItems({tr("STL (to print)"), tr("STEP (to CAD)")});
    form->addRow(tr("Format"), m_format);
    m_blade = new QComboBox(this);
    m_blade->setObjectName(QStringLiteral("blade"));
    m_blade->addItems({tr("The report's blade"), tr("The optimum blade")});
    form->addRow(tr("Blade"), m_blade);
    m_section = new QLineEdit(this);
    m_section->setObjectName(QStringLiteral("section"));
    auto* browse = new QPushButton(tr("Browse..."), this);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Section Coordinates"), {},
                                                          tr("Coordinates (*.dat);;All Files (*)"));
        if (!path.isEmpty())
            m_section->setText(path);
    });
    auto* sectionRow = new QHBoxLayout;
    sectionRow->addWidget(m_section);
    sectionRow->addWidget(browse);
    form->addRow(tr("Section (NACA or .dat)"), sectionRow);
    m_thicknessRoot = SizeField(this, "thicknessRoot", 12.0);
    m_thicknessTip = SizeField(this, "thicknessTip", 8.0);
    form->addRow(tr("Thickness at the hub, %"), m_thicknessRoot);
    form->addRow(tr("Thickness at the tip, %"), m_thicknessTip);
    // A NACA name sets the thickness the empty fields show; a coordinates
    // file keeps its own, so they do not apply.
    connect(m_section, &QLineEdit::textChanged, this, [this](const QString& section) {
        const bool naca = ParseNacaName(section.trimmed().toStdString()).has_value();
        const ThicknessPercent thickness = DefaultThickness(section);
        const auto shown = [naca](double percent) {
            return naca ? QString::fromStdString(FormatDoubleField(percent)) : QString();
        };
        m_thicknessRoot->setPlaceholderText(shown(thickness.root));
        m_thicknessTip->setPlaceholderText(shown(thickness.tip));
        m_thicknessRoot->setEnabled(naca);
        m_thicknessTip->setEnabled(naca);
    });
    m_hubDiameter = SizeField(this, "hubDiameter", hub.diameter);
    m_hubThickness = SizeField(this, "hubThickness", hub.thickness);
    m_shaft = SizeField(this, "shaft", hub.shaft);
    form->addRow(tr("Hub diameter, mm"), m_hubDiameter);
    form->addRow(tr("Hub thickness, mm"), m_hubThickness);
    form->addRow(tr("Shaft hole, mm"), m_shaft);
    m_rotation = new QComboBox(this);
    m_rotation->setObjectName(QStringLiteral("rotation"));
    m_rotation->addItems({tr("Right-hand (clockwise from behind)"), tr("Left-hand")});
    form->addRow(tr("Rotation"), m_rotation);
    m_tolerance = SizeField(this, "tolerance", kDefaultMeshTolerance);
    form->addRow(tr("STL tolerance, mm"), m_tolerance);
    if (!forFile) {
        form->setRowVisible(m_format, false);
        form->setRowVisible(m_tolerance, false);
    }
    Propose(proposed);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("refusal"));
    m_message->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSolidExportDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
}

void CSolidExportDlg::Propose(const SolidExportChoice& choice)
{
    const auto size = [](const std::optional<double>& value) {
        return value ? QString::fromStdString(FormatDoubleField(*value)) : QString();
    };
    m_format->setCurrentIndex(choice.format == SolidFileFormat::step ? 1 : 0);
    m_blade->setCurrentIndex(choice.optimumBlade ? 1 : 0);
    m_section->setText(QString::fromStdString(choice.sectionEntry));
    if (const std::optional<ThicknessTaper>& thickness = choice.options.thickness) {
        m_thicknessRoot->setText(size(thickness->root * 100.0));
        m_thicknessTip->setText(size(thickness->tip * 100.0));
    }
    m_hubDiameter->setText(size(choice.options.hubDiameter));
    m_hubThickness->setText(size(choice.options.hubThickness));
    m_shaft->setText(size(choice.options.shaftDiameter));
    m_rotation->setCurrentIndex(choice.options.rotation == BladeRotation::left ? 1 : 0);
    if (choice.tolerance != kDefaultMeshTolerance)
        m_tolerance->setText(size(choice.tolerance));
}

std::optional<SolidExportChoice> CSolidExportDlg::Choice()
{
    SolidExportChoice choice;
    m_refusal.clear();
    bool refused = false;
    choice.format = m_format->currentIndex() == 1 ? SolidFileFormat::step : SolidFileFormat::stl;
    choice.optimumBlade = m_blade->currentIndex() == 1;
    choice.options.rotation =
        m_rotation->currentIndex() == 1 ? BladeRotation::left : BladeRotation::right;
    const std::string section = m_section->text().trimmed().toStdString();
    choice.sectionEntry = section;
    if (const std::optional<NacaFourDigit> naca = ParseNacaName(section)) {
        choice.options.section = *naca;
    } else {
        try {
            choice.options.section = ReadSeligFile(section);
        } catch (const CSolidModelError& error) {
            m_refusal = "Section: " + std::string(error.what());
            refused = true;
        }
    }
    const std::optional<double> root = ReadSize(m_thicknessRoot, "Thickness at the hub", m_refusal, refused);
    const std::optional<double> tip = ReadSize(m_thicknessTip, "Thickness at the tip", m_refusal, refused);
    if (root || tip) {
        const ThicknessPercent shown = DefaultThickness(m_section->text());
        choice.options.thickness = ThicknessTaper{root.value_or(shown.root) / 100.0, tip.value_or(shown.tip) / 100.0};
    }
    choice.options.hubDiameter = ReadSize(m_hubDiameter, "Hub diameter", m_refusal, refused);
    choice.options.hubThickness = ReadSize(m_hubThickness, "Hub thickness", m_refusal, refused);
    choice.options.shaftDiameter = ReadSize(m_shaft, "Shaft hole", m_refusal, refused);
    if (const std::optional<double> tolerance = ReadSize(m_tolerance, "STL tolerance", m_refusal, refused))
        choice.tolerance = *tolerance;
    m_message->setText(QString::fromStdString(m_refusal));
    if (refused)
        return std::nullopt;
    return choice;
}

void CSolidExportDlg::accept()
{
    m_chosen = Choice();
    if (m_chosen)
        QDialog::accept();
}
