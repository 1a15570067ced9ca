#include "ui/model3d/SolidExportDlg.h"

#include "input/FieldText.h"
#include "sections/SectionEntry.h"
#include "sections/NacaSection.h"
#include "solidplan/SolidEntries.h"
#include "text/Refusal.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string_view>

namespace {

QLineEdit* SizeField(QWidget* parent, const char* name, double shown)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setPlaceholderText(QString::fromStdString(FormatDoubleField(shown)));
    return field;
}

// The first refusal of the dialog, naming the field, as the command line
// names the option: "Shaft hole: Please enter a number above 0.".
class Refusals {
public:
    explicit Refusals(std::string& first) : m_first(first) { m_first.clear(); }
    bool Any() const { return m_any; }
    void Refuse(const char* label, const std::string& why)
    {
        if (!m_any)
            m_first = std::string(label) + ": " + why;
        m_any = true;
    }

private:
    std::string& m_first;
    bool m_any = false;
};

std::string EntryOf(const QLineEdit* field)
{
    return field->text().trimmed().toStdString();
}

// The field's entry read by the rule the command line reads its option by;
// empty for an empty field or a refused entry.
std::optional<double> ReadEntry(const QLineEdit* field, const char* label, Refusals& refusals,
                                FieldResult<double> (*rule)(std::string_view))
{
    const std::string text = EntryOf(field);
    if (text.empty())
        return std::nullopt;
    FieldResult<double> read = rule(text);
    if (!read)
        refusals.Refuse(label, read.message);
    return read.value;
}

std::optional<double> ReadSize(const QLineEdit* field, const char* label, Refusals& refusals)
{
    return ReadEntry(field, label, refusals, ReadSolidSize);
}

// A thickness in percent as a ratio of the chord, refused above 50 %.
std::optional<double> ReadThicknessRatio(const QLineEdit* field, const char* label, Refusals& refusals)
{
    const std::optional<double> percent = ReadSize(field, label, refusals);
    if (!percent)
        return std::nullopt;
    const double ratio = *percent / 100.0;
    if (const std::optional<std::string> refused = WhyThicknessRefused(ratio)) {
        refusals.Refuse(label, *refused);
        return std::nullopt;
    }
    return ratio;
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
    m_format->setToolTip(tr("STL to print (a mesh), STEP for CAD and machining (the exact surfaces)."));
    m_blade->setToolTip(tr("The report's blade, or the optimum blade that gives exactly the drag."));
    m_section->setToolTip(tr("The blade's section: naca and four digits (naca4412), or a coordinates file in the "
                             "Selig format (.dat)."));
    m_thicknessRoot->setToolTip(tr("The section's thickness at the hub, in percent of the chord, above 0 and at "
                                   "most 50; empty: the NACA name's own."));
    m_thicknessTip->setToolTip(tr("The section's thickness at the tip, in percent of the chord, above 0 and at "
                                  "most 50; empty: two thirds of the NACA name's own."));
    m_hubDiameter->setToolTip(tr("The hub's diameter, in mm, above 0 and less than the propeller's; empty: the "
                                 "default shown."));
    m_hubThickness->setToolTip(tr("The hub's length along the axis, in mm, above 0; empty: the default shown."));
    m_shaft->setToolTip(tr("The shaft hole's diameter, in mm, above 0 and less than the hub's; empty: the "
                           "default shown."));
    m_rotation->setToolTip(tr("Right-hand turns clockwise seen from behind a tractor propeller; left-hand is its "
                              "mirror image."));
    m_tolerance->setToolTip(tr("The STL's largest distance from the true surface, in mm, from %1 to %2.")
                                .arg(QString::fromStdString(FormatDoubleField(kMeshToleranceRange.minimum)),
                                     QString::fromStdString(FormatDoubleField(kMeshToleranceRange.maximum))));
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
    Refusals refusals(m_refusal);
    choice.format = m_format->currentIndex() == 1 ? SolidFileFormat::step : SolidFileFormat::stl;
    choice.optimumBlade = m_blade->currentIndex() == 1;
    choice.options.rotation =
        m_rotation->currentIndex() == 1 ? BladeRotation::left : BladeRotation::right;
    const std::string section = EntryOf(m_section);
    choice.sectionEntry = section;
    if (const std::optional<std::string> refused = WhySectionEntryRefused(section)) {
        refusals.Refuse("Section", *refused);
    } else {
        try {
            choice.options.section = ReadSectionEntry(section);
        } catch (const ::Refusal& error) {
            refusals.Refuse("Section", error.what());
        }
    }
    const std::optional<double> root = ReadThicknessRatio(m_thicknessRoot, "Thickness at the hub", refusals);
    const std::optional<double> tip = ReadThicknessRatio(m_thicknessTip, "Thickness at the tip", refusals);
    if (root || tip) {
        const ThicknessPercent shown = DefaultThickness(m_section->text());
        choice.options.thickness = ThicknessTaper{root.value_or(shown.root / 100.0), tip.value_or(shown.tip / 100.0)};
    }
    choice.options.hubDiameter = ReadSize(m_hubDiameter, "Hub diameter", refusals);
    choice.options.hubThickness = ReadSize(m_hubThickness, "Hub thickness", refusals);
    choice.options.shaftDiameter = ReadSize(m_shaft, "Shaft hole", refusals);
    if (const std::optional<double> tolerance = ReadEntry(m_tolerance, "STL tolerance", refusals, ReadMeshTolerance))
        choice.tolerance = *tolerance;
    m_message->setText(QString::fromStdString(m_refusal));
    if (refusals.Any())
        return std::nullopt;
    return choice;
}

void CSolidExportDlg::accept()
{
    m_chosen = Choice();
    if (m_chosen)
        QDialog::accept();
}
