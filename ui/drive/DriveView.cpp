#include "ui/drive/DriveView.h"

#include "export/DocumentOptimum.h"
#include "analysis/PerformanceSweep.h"
#include "document/TavrinDoc.h"
#include "drive/DriveDesign.h"
#include "drive/DriveFile.h"
#include "export/DriveCsv.h"
#include "export/OptimumExports.h"
#include "input/FieldText.h"
#include "optimum/OptimumBlade.h"
#include "text/Refusal.h"
#include "ui/drive/DriveChoices.h"
#include "ui/exports/ExportCommands.h"
#include "ui/printing/PrintService.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Resources.h"
#include "ui/shell/Shell.h"
#include "ui/shell/UserPrompts.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValueAxis>
#include <QVBoxLayout>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr std::string_view kTitleSuffix = " - Drive";
constexpr std::size_t kAirspeeds = 31;  // 0 to 1.5 times the design airspeed, as the performance window
const std::vector<std::string> kDriveFilters{"Tavra drive (*.drive.json)", "All Files (*)"};

struct FieldRule {
    const char* label;
    const char* unit;
    DoubleRange range;
    bool optional;  // empty means "no such limit" or "not stated"
};

const FieldRule kRules[CDriveView::kFieldCount] = {
    {"Kv", "rev/min per V", {1.0, 100000.0}, false},
    {"Winding resistance", "ohm", {0.0001, 100.0}, false},
    {"No-load current", "A", {0.0, 200.0}, false},
    {"No-load current measured at", "V", {0.1, 1000.0}, true},
    {"Motor current limit", "A", {0.1, 10000.0}, true},
    {"Cells in series", "", {1.0, 100.0}, false},
    {"Cell voltage", "V", {0.1, 10.0}, false},
    {"Cell resistance", "ohm", {0.0, 1.0}, false},
    {"Capacity", "mAh", {1.0, 1000000.0}, true},
    {"Usable fraction", "", {0.01, 1.0}, false},
    {"C rating", "C", {0.1, 1000.0}, true},
    {"Controller resistance", "ohm", {0.0, 1.0}, false},
    {"Controller current rating", "A", {0.1, 10000.0}, true},
    {"Cruise airspeed", "m/s", {0.0, 500.0}, false},
};

std::string Text(const std::optional<double>& value)
{
    return value ? FormatDoubleField(*value) : std::string();
}

std::pair<double, double> Padded(double low, double high)
{
    if (!(low <= high))
        return {0.0, 1.0};
    const double pad = high > low ? (high - low) * 0.08 : std::max(std::fabs(high) * 0.1, 1e-3);
    return {low >= 0.0 ? 0.0 : low - pad, high + pad};
}

std::string Percent(double fraction)
{
    return fmt::format("{:.1f} %", fraction * 100.0);
}

std::string Sentences(const FlightSummary& flight)
{
    std::string text;
    if (const auto& s = flight.staticThrust.figures)
        text += fmt::format("Static thrust at full throttle: {:.3g} N, the battery giving {:.3g} A "
                            "(the motor {:.3g} A at {:.3g} V, {:.0f} rev/min).",
                            s->thrust, s->batteryCurrent, s->motorCurrent, s->motorVoltage,
                            s->engineSpeed * 60.0);
    else
        text += "At rest: " + flight.staticThrust.whyNone;
    text += '\n';
    if (flight.topSpeed)
        text += fmt::format("Top speed in level flight: {:.3g} m/s at full throttle.",
                            flight.topSpeed->airspeed);
    else
        text += "Top speed: " + flight.whyNoTopSpeed;
    text += '\n';
    if (const auto& c = flight.cruise.figures) {
        text += fmt::format("Cruise at {:g} m/s: throttle {:.2f}, the battery giving {:.3g} A, the "
                            "motor {:.3g} A at {:.0f} rev/min, the drive {} efficient",
                            flight.cruise.airspeed, flight.cruise.throttle, c->batteryCurrent,
                            c->motorCurrent, c->engineSpeed * 60.0, Percent(c->driveEfficiency));
        text += c->endurance ? fmt::format(", for {:.1f} min.", *c->endurance / 60.0)
                             : std::string(" (no capacity: no endurance).");
    } else {
        text += "Cruise: " + flight.cruise.whyNone;
    }
    std::vector<std::string> warnings;
    for (const DrivePoint* p : {&flight.staticThrust, &flight.cruise})
        if (p->figures)
            for (const std::string& w : p->figures->limitWarnings)
                warnings.push_back(fmt::format("{} ({})", w, p == &flight.cruise ? "cruise" : "full throttle at rest"));
    for (const std::string& w : warnings)
        text += "\nWarning: " + w + ".";
    return text;
}

}  // namespace

CDriveView::CDriveView(CTavrinDoc& document, CPrintService& printing, CUserPrompts& prompts,
                       QWidget* parent)
    : QScrollArea(parent),
      m_document(&document),
      m_printing(printing),
      m_prompts(prompts),
      m_blade(new QComboBox),
      m_message(new QLabel),
      m_summary(new QLabel),
      m_designText(new QLabel),
      m_apply(new QPushButton(tr("&Apply"))),
      m_design(new QPushButton(tr("&Design for This Drive"))),
      m_exportDesign(new QPushButton(tr("&Export Designed Blade (CSV)..."))),
      m_open(new QPushButton(tr("&Open Drive..."))),
      m_save(new QPushButton(tr("&Save Drive..."))),
      m_content(new QWidget)
{
    m_document->AddView(this);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    m_content->setAutoFillBackground(true);
    m_content->setBackgroundRole(QPalette::Base);

    m_blade->addItem(tr("Report's blade"));
    m_blade->addItem(tr("Optimum blade"));
    m_blade->setObjectName(QStringLiteral("blade"));

    const auto group = [this](const QString& title, Field from, Field to) {
        auto* box = new QGroupBox(title);
        auto* form = new QFormLayout(box);
        for (int f = from; f <= to; ++f) {
            auto* edit = new QLineEdit;
            edit->setMaxLength(static_cast<int>(kMaxFieldCharacters));
            const FieldRule& rule = kRules[f];
            edit->setToolTip(ToQString(fmt::format(
                "{} to {}{}", FormatDoubleField(rule.range.minimum),
                FormatDoubleField(rule.range.maximum), rule.optional ? "; empty: none" : "")));
            connect(edit, &QLineEdit::editingFinished, this, &CDriveView::Apply);
            m_fields[static_cast<std::size_t>(f)] = edit;
            const std::string label = *rule.unit ? fmt::format("{} ({}):", rule.label, rule.unit)
                                                 : fmt::format("{}:", rule.label);
            form->addRow(ToQString(label), edit);
        }
        return box;
    };
    auto* parts = new QHBoxLayout;
    parts->addWidget(group(tr("Motor"), Kv, MotorMaxCurrent));
    parts->addWidget(group(tr("Battery"), Cells, CRating));
    auto* controller = group(tr("Speed controller and flight"), EscResistance, CruiseAirspeed);
    static_cast<QFormLayout*>(controller->layout())->addRow(tr("Propeller:"), m_blade);
    parts->addWidget(controller);

    for (QLabel* label : {m_message, m_summary, m_designText}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_message->setObjectName(QStringLiteral("refusal"));
    m_message->setStyleSheet(QStringLiteral("color: #b00000"));
    m_summary->setObjectName(QStringLiteral("flight"));
    m_designText->setObjectName(QStringLiteral("design"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_apply);
    buttons->addWidget(m_design);
    buttons->addWidget(m_exportDesign);
    buttons->addStretch(1);
    buttons->addWidget(m_open);
    buttons->addWidget(m_save);

    std::vector<QString> throttleNames;
    for (const double t : kThrottles)
        throttleNames.push_back(ToQString(fmt::format("throttle {:g}", t)));
    std::vector<QString> thrustNames = throttleNames;
    thrustNames.push_back(tr("aircraft's drag"));
    std::vector<QString> currentNames = throttleNames;
    currentNames.push_back(tr("battery, level flight"));
    m_thrust = MakeChart(tr("Thrust against drag"), tr("Thrust (N)"), thrustNames);
    m_current = MakeChart(tr("Motor current"), tr("Current (A)"), currentNames);
    m_engineSpeed = MakeChart(tr("Engine speed"), tr("Engine speed (rev/min)"), throttleNames);
    m_efficiency = MakeChart(tr("Efficiency"), tr("Efficiency"),
                             {tr("motor, full throttle"), tr("propeller, full throttle"),
                              tr("drive, full throttle"), tr("drive, level flight")});
    auto* charts = new QGridLayout;
    charts->addWidget(m_thrust.view, 0, 0);
    charts->addWidget(m_current.view, 0, 1);
    charts->addWidget(m_engineSpeed.view, 1, 0);
    charts->addWidget(m_efficiency.view, 1, 1);

    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(parts);
    layout->addLayout(buttons);
    layout->addWidget(m_message);
    layout->addWidget(m_summary);
    layout->addWidget(m_designText);
    layout->addLayout(charts, 1);
    setWidget(m_content);

    connect(m_apply, &QPushButton::clicked, this, &CDriveView::Apply);
    connect(m_design, &QPushButton::clicked, this, &CDriveView::DesignForThisDrive);
    connect(m_exportDesign, &QPushButton::clicked, this, &CDriveView::ExportDesignedBlade);
    connect(m_open, &QPushButton::clicked, this, &CDriveView::OpenDriveFile);
    connect(m_save, &QPushButton::clicked, this, &CDriveView::SaveDriveFile);
    connect(m_blade, &QComboBox::currentIndexChanged, this, &CDriveView::Apply);

    OnDriveChoiceChanged();
}

CDriveView::~CDriveView()
{
    DetachFromDocument();
}

void CDriveView::DetachFromDocument()
{
    if (m_document != nullptr)
        m_document->RemoveView(this);
    m_document = nullptr;
}

CChildView* CDriveView::NewViewOf(CTavrinDoc& document, CShell& shell) const
{
    return new CDriveView(document, shell.Printing(), shell.Prompts());
}

std::string CDriveView::TitleSuffix() const
{
    return std::string(kTitleSuffix);
}

QSize CDriveView::sizeHint() const
{
    return {1150, 900};
}

CDriveView::Chart CDriveView::MakeChart(const QString& title, const QString& valueTitle,
                                        const std::vector<QString>& names)
{
    static const QColor kColors[] = {QColor(0x1f, 0x5f, 0xbf), QColor(0x2e, 0x8b, 0x3e),
                                     QColor(0xc0, 0x7a, 0x00), QColor(0x8e, 0x44, 0xad),
                                     QColor(0x60, 0x60, 0x60)};
    Chart chart;
    auto* qchart = new QChart;
    qchart->setTitle(title);
    qchart->legend()->setAlignment(Qt::AlignBottom);
    qchart->setMargins(QMargins(4, 4, 4, 4));
    chart.airspeedAxis = new QValueAxis;
    chart.airspeedAxis->setTitleText(tr("Airspeed (m/s)"));
    chart.airspeedAxis->setLabelFormat(QStringLiteral("%g"));
    chart.valueAxis = new QValueAxis;
    chart.valueAxis->setTitleText(valueTitle);
    chart.valueAxis->setLabelFormat(QStringLiteral("%g"));
    qchart->addAxis(chart.airspeedAxis, Qt::AlignBottom);
    qchart->addAxis(chart.valueAxis, Qt::AlignLeft);
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* series = new QLineSeries;
        series->setName(names[i]);
        // The last line of a chart with more than the throttles' is the aircraft's or level flight's.
        const bool dashed = names.size() > kThrottles.size() && i + 1 == names.size();
        series->setPen(QPen(kColors[i % std::size(kColors)], 2.0, dashed ? Qt::DashLine : Qt::SolidLine));
        qchart->addSeries(series);
        series->attachAxis(chart.airspeedAxis);
        series->attachAxis(chart.valueAxis);
        chart.series.push_back(series);
    }
    chart.view = new QChartView(qchart);
    chart.view->setRenderHint(QPainter::Antialiasing);
    chart.view->setMinimumSize(420, 300);
    return chart;
}

void CDriveView::SetDrive(const Drive& drive)
{
    if (m_document == nullptr)
        return;
    DriveChoice choice = DriveChoiceOf(*m_document);
    choice.drive = drive;
    SetDriveChoice(*m_document, choice);
}

void CDriveView::OnDriveChoiceChanged()
{
    if (m_document == nullptr)
        return;
    const DriveChoice& choice = DriveChoiceOf(*m_document);
    const Drive& drive = choice.drive;
    const auto set = [this](Field f, const std::string& text) {
        m_fields[static_cast<std::size_t>(f)]->setText(ToQString(text));
    };
    set(Kv, FormatDoubleField(drive.motor.kv));
    set(MotorResistance, FormatDoubleField(drive.motor.resistance));
    set(NoLoadCurrent, FormatDoubleField(drive.motor.noLoadCurrent));
    set(NoLoadVoltage, Text(drive.motor.noLoadVoltage));
    set(MotorMaxCurrent, Text(drive.motor.maxCurrent));
    // A fixed supply shows as one cell of its voltage.
    CellPack pack;
    if (const auto* p = std::get_if<CellPack>(&drive.supply))
        pack = *p;
    else
        pack = {1, OpenCircuitVoltage(drive.supply), SupplyResistance(drive.supply), std::nullopt,
                0.8, std::nullopt};
    set(Cells, FormatUnsignedField(pack.cells));
    set(CellVoltage, FormatDoubleField(pack.cellVoltage));
    set(CellResistance, FormatDoubleField(pack.cellResistance));
    set(Capacity, Text(pack.capacity));
    set(UsableFraction, FormatDoubleField(pack.usableFraction));
    set(CRating, Text(pack.cRating));
    set(EscResistance, FormatDoubleField(drive.controller.resistance));
    set(EscMaxCurrent, Text(drive.controller.maxCurrent));
    set(CruiseAirspeed, FormatDoubleField(choice.cruiseAirspeed.value_or(m_document->m_case.m_airspeed)));
    {
        const QSignalBlocker quiet(m_blade);  // a choice shown is no choice made
        m_blade->setCurrentIndex(choice.optimumBlade ? 1 : 0);
    }
    m_message->clear();
    m_drive = drive;
    Recompute();
}

void CDriveView::Apply()
{
    if (m_document == nullptr)
        return;
    std::array<std::optional<double>, kFieldCount> values;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        const std::string text = m_fields[f]->text().trimmed().toStdString();
        const FieldRule& rule = kRules[f];
        if (text.empty() && rule.optional)
            continue;
        const FieldResult<double> read = ReadDoubleField(text, rule.range);
        const bool whole = f != Cells || (read && *read.value == std::floor(*read.value));
        if (!read || !whole) {
            m_message->setText(ToQString(fmt::format(
                "{}: {}", rule.label,
                read ? "Please enter a whole number of cells." : read.message)));
            m_fields[f]->setFocus();
            m_fields[f]->selectAll();
            m_drive.reset();
            return;
        }
        values[f] = read.value;
    }
    Drive drive;
    // The motor's power limit has no field: a drive file's stays.
    drive.motor = {*values[Kv], *values[MotorResistance], *values[NoLoadCurrent],
                   values[NoLoadVoltage], values[MotorMaxCurrent],
                   DriveChoiceOf(*m_document).drive.motor.maxPower};
    drive.supply = CellPack{static_cast<std::uint32_t>(*values[Cells]), *values[CellVoltage],
                            *values[CellResistance], values[Capacity], *values[UsableFraction],
                            values[CRating]};
    drive.controller = {*values[EscResistance], values[EscMaxCurrent]};
    if (const auto why = WhyDriveRefused(drive)) {
        m_message->setText(ToQString(*why));
        m_drive.reset();
        return;
    }
    DriveChoice choice;
    choice.drive = drive;
    if (*values[CruiseAirspeed] != m_document->m_case.m_airspeed)
        choice.cruiseAirspeed = *values[CruiseAirspeed];
    choice.optimumBlade = m_blade->currentIndex() == 1;
    SetDriveChoice(*m_document, choice);
}

void CDriveView::OnUpdate(CDocumentView*)
{
    Recompute();
}

void CDriveView::Recompute()
{
    if (m_document == nullptr || !m_drive)
        return;
    ++m_recomputeCount;
    m_flight.reset();
    m_designText->clear();
    m_designedBlade.reset();
    m_exportDesign->setEnabled(false);
    std::vector<QList<QPointF>> thrust(kThrottles.size() + 1), current(kThrottles.size() + 1),
        speed(kThrottles.size()), efficiency(4);
    double top = 1.0;
    try {
        const DriveChoice& choice = DriveChoiceOf(*m_document);
        const AnalysedPropeller propeller =
            choice.optimumBlade
                ? DocumentOptimumBlade(*m_document).propeller
                : AnalysedDesign(m_document->m_case, m_document->m_stations,
                                 m_document->ValidStationCount());
        const PropellerLoad load = LoadOf(propeller);
        const std::vector<double> airspeeds =
            EvenlySpaced(0.0, 1.5 * propeller.designAirspeed, kAirspeeds);
        top = airspeeds.back();
        for (std::size_t k = 0; k < kThrottles.size(); ++k)
            for (const double V : airspeeds) {
                const DrivePoint p = SolveDrivePoint(load, *m_drive, V, kThrottles[k]);
                if (!p.figures)
                    continue;
                thrust[k] << QPointF(V, p.figures->thrust);
                current[k] << QPointF(V, p.figures->motorCurrent);
                speed[k] << QPointF(V, p.figures->engineSpeed * 60.0);
                if (k == 0) {
                    efficiency[0] << QPointF(V, p.figures->motorEfficiency);
                    efficiency[1] << QPointF(V, p.figures->propellerEfficiency);
                    efficiency[2] << QPointF(V, p.figures->driveEfficiency);
                }
            }
        for (const double V : airspeeds) {
            thrust.back() << QPointF(V, load.drag(V));
            const DrivePoint level = V > 0.0 ? LevelFlight(load, *m_drive, V) : DrivePoint{};
            if (level.figures) {
                current.back() << QPointF(V, level.figures->batteryCurrent);
                efficiency[3] << QPointF(V, level.figures->driveEfficiency);
            }
        }
        m_flight =
            Fly(load, *m_drive, choice.cruiseAirspeed.value_or(m_document->m_case.m_airspeed));
        m_summary->setText(ToQString(Sentences(*m_flight)));
    } catch (const Refusal& refusal) {
        m_summary->setText(ToQString(refusal.what()));
    }
    for (Chart* chart : {&m_thrust, &m_current, &m_engineSpeed, &m_efficiency}) {
        chart->airspeedAxis->setRange(0.0, top);
        chart->airspeedAxis->setTickCount(5);
        chart->airspeedAxis->applyNiceNumbers();
    }
    ShowChart(m_thrust, thrust);
    ShowChart(m_current, current);
    ShowChart(m_engineSpeed, speed);
    ShowChart(m_efficiency, efficiency);
}

void CDriveView::ShowChart(Chart& chart, const std::vector<QList<QPointF>>& lines)
{
    double low = INFINITY;
    double high = -INFINITY;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        chart.series[i]->replace(lines[i]);
        for (const QPointF& p : lines[i]) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    }
    const auto [from, to] = Padded(low, high);
    chart.valueAxis->setRange(from, to);
    chart.valueAxis->setTickCount(5);
    chart.valueAxis->applyNiceNumbers();
}

void CDriveView::DesignForThisDrive()
{
    Apply();
    if (m_document == nullptr || !m_drive)
        return;
    try {
        DriveDesign design = DesignForDrive(m_document->m_case, *m_drive);
        m_designText->setText(ToQString(DriveDesignSentence(design)));
        m_designedBlade = std::move(design.blade);
        m_exportDesign->setEnabled(true);
    } catch (const Refusal& refusal) {
        m_designText->setText(ToQString(refusal.what()));
    }
}

bool CDriveView::ExportDesignedBlade()
{
    if (m_document == nullptr || !m_designedBlade)
        return false;
    const std::string csv = OptimumCsv(*m_designedBlade);
    return ExportToFile(window(), m_prompts, "Export Designed Blade", res::kFilterCsv,
                        ProposedExportName(*m_document, "-drive-optimum.csv"),
                        [csv] { return csv; });
}

void CDriveView::OpenDriveFile()
{
    const auto path = m_prompts.GetOpenFileName(window(), "Open Drive", kDriveFilters);
    if (!path)
        return;
    try {
        SetDrive(ReadDriveFile(*path));
    } catch (const DriveFileError& error) {
        m_prompts.ShowError(window(), error.what());
    }
}

bool CDriveView::SaveDriveFile()
{
    Apply();
    if (m_document == nullptr || !m_drive)
        return false;
    const Drive drive = *m_drive;
    return ExportToFile(window(), m_prompts, "Save Drive", kDriveFilters.front(),
                        ProposedExportName(*m_document, std::string(kDriveFileExtension)),
                        [drive] { return DriveFileText(drive); });
}

QChart* CDriveView::ThrustChart() const { return m_thrust.view->chart(); }
QChart* CDriveView::CurrentChart() const { return m_current.view->chart(); }
QChart* CDriveView::EngineSpeedChart() const { return m_engineSpeed.view->chart(); }
QChart* CDriveView::EfficiencyChart() const { return m_efficiency.view->chart(); }

void CDriveView::PaintPage(QPainter& painter)
{
    // The window's content as it stands, as large as the page allows.
    const QRect page = painter.viewport();
    const QSize size = m_content->size();
    const double scale = std::min(page.width() / static_cast<double>(size.width()),
                                  page.height() / static_cast<double>(size.height()));
    painter.save();
    painter.scale(scale, scale);
    m_content->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

bool CDriveView::OnFilePrint()
{
    if (m_document == nullptr)
        return false;
    return m_printing.Print(window(), [this](QPainter& painter) { PaintPage(painter); },
                            m_document->GetTitle() + TitleSuffix());
}

void CDriveView::OnFilePrintPreview()
{
    if (m_document == nullptr)
        return;
    m_printing.OpenPreview(window(), [this](QPainter& painter) { PaintPage(painter); },
                           m_document->GetTitle() + TitleSuffix());
}
