#include "ui/PerformanceView.h"

#include "analysis/AnalysisAssumptions.h"
#include "document/StringTable.h"
#include "document/TavrinDoc.h"
#include "ui/ExportCommands.h"
#include "ui/PerformanceText.h"
#include "ui/PrintService.h"
#include "ui/QtText.h"
#include "ui/Resources.h"
#include "ui/SweepChart.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <stdexcept>

namespace {

SweepChartData ChartData(const std::vector<SweepPoint>& sweep, const DesignCheck& check,
                         const std::optional<DragBalance>& balance, bool againstAirspeed)
{
    const auto x = [againstAirspeed](const PerformancePoint& p) {
        return againstAirspeed ? p.airspeed : p.engineSpeed;
    };
    SweepChartData data;
    const PerformancePoint& design = check.designPoint;
    data.title = againstAirspeed ? AirspeedChartTitle(design.engineSpeed) : EngineSpeedChartTitle(design.airspeed);
    data.xAxisTitle = std::string(againstAirspeed ? perf::kAirspeedAxis : perf::kEngineSpeedAxis);
    for (const SweepPoint& point : sweep) {
        data.thrust.append(QPointF(x(point.performance), point.performance.thrust));
        data.drag.append(QPointF(x(point.performance), point.aircraftDrag));
    }
    data.designPoint = QPointF(x(design), check.thrust);
    if (balance)
        data.balance = QPointF(againstAirspeed ? balance->airspeed : balance->engineSpeed, balance->thrust);
    return data;
}

QString AssumptionsText()
{
    QString text = QStringLiteral("<b>%1</b><ul style=\"margin-left: 0px; -qt-list-indent: 1;\">")
                       .arg(ToQString(perf::kAssumptionsHeading).toHtmlEscaped());
    for (const std::string_view line : kAnalysisAssumptions)
        text += QStringLiteral("<li>%1</li>").arg(ToQString(line).toHtmlEscaped());
    return text + QStringLiteral("</ul>");
}

}  // namespace

CPerformanceView::CPerformanceView(CTavrinDoc& document, CPrintService& printing, CUserPrompts& prompts,
                                   QWidget* parent)
    : QWidget(parent),
      m_document(&document),
      m_printing(printing),
      m_prompts(prompts),
      m_plots(new QWidget(this)),
      m_checkLabel(new QLabel(m_plots)),
      m_balanceLabel(new QLabel(m_plots)),
      m_refusalLabel(new QLabel(this)),
      m_assumptionsLabel(new QLabel(this)),
      m_airspeedChart(new CSweepChart(m_plots)),
      m_engineSpeedChart(new CSweepChart(m_plots)),
      m_exportCsv(new QPushButton(ToQString(perf::kExportCsvButton), this)),
      m_exportPng(new QPushButton(ToQString(perf::kExportPngButton), this))
{
    m_document->AddView(this);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    m_checkLabel->setObjectName(QStringLiteral("designCheck"));
    m_checkLabel->setWordWrap(true);
    QFont bold = m_checkLabel->font();
    bold.setBold(true);
    m_checkLabel->setFont(bold);
    m_checkLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_balanceLabel->setWordWrap(true);
    m_balanceLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_refusalLabel->setObjectName(QStringLiteral("refusal"));
    m_refusalLabel->setWordWrap(true);
    m_refusalLabel->setAlignment(Qt::AlignCenter);
    m_refusalLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_assumptionsLabel->setObjectName(QStringLiteral("assumptions"));
    m_assumptionsLabel->setWordWrap(true);
    m_assumptionsLabel->setTextFormat(Qt::RichText);
    m_assumptionsLabel->setText(AssumptionsText());
    m_assumptionsLabel->setForegroundRole(QPalette::PlaceholderText);

    auto* charts = new QHBoxLayout;
    charts->addWidget(m_airspeedChart);
    charts->addWidget(m_engineSpeedChart);
    auto* plots = new QVBoxLayout(m_plots);
    plots->setContentsMargins(8, 8, 8, 0);
    plots->addWidget(m_checkLabel);
    plots->addWidget(m_balanceLabel);
    plots->addLayout(charts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_exportCsv);
    buttons->addWidget(m_exportPng);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(m_plots, 1);
    layout->addWidget(m_refusalLabel, 1);
    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(8, 0, 8, 0);
    footer->addWidget(m_assumptionsLabel);
    footer->addLayout(buttons);
    layout->addLayout(footer);

    connect(m_exportCsv, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(m_exportPng, &QPushButton::clicked, this, [this] { ExportPng(); });
    Reanalyse();
}

CPerformanceView::~CPerformanceView()
{
    DetachFromDocument();
}

void CPerformanceView::DetachFromDocument()
{
    if (m_document != nullptr)
        m_document->RemoveView(this);
    m_document = nullptr;
}

std::string CPerformanceView::TitleSuffix() const
{
    return std::string(perf::kTitleSuffix);
}

QSize CPerformanceView::sizeHint() const
{
    return {1100, 760};
}

void CPerformanceView::OnUpdate(CDocumentView*)
{
    Reanalyse();
}

void CPerformanceView::Reanalyse()
{
    if (m_document == nullptr)
        return;
    m_performance = AnalyseDocument(*m_document);
    ++m_analysisCount;
    ShowPerformance();
}

void CPerformanceView::ShowPerformance()
{
    const bool analysed = m_performance.Analysed();
    m_plots->setVisible(analysed);
    m_refusalLabel->setVisible(!analysed);
    m_exportCsv->setEnabled(analysed);
    m_exportPng->setEnabled(analysed);
    if (!analysed) {
        m_refusalLabel->setText(ToQString(FormatMessage(perf::kRefused, {m_performance.refusal})));
        return;
    }
    m_refusalLabel->clear();
    m_checkLabel->setText(ToQString(DesignCheckText(m_performance.check)));
    std::string balance = AirspeedBalanceText(m_performance) + ' ' + EngineSpeedBalanceText(m_performance);
    if (const std::string convergence = ConvergenceText(m_performance); !convergence.empty())
        balance += ' ' + convergence;
    m_balanceLabel->setText(ToQString(balance));
    m_airspeedChart->Show(
        ChartData(m_performance.airspeedSweep, m_performance.check, m_performance.airspeedBalance, true));
    m_engineSpeedChart->Show(
        ChartData(m_performance.engineSpeedSweep, m_performance.check, m_performance.engineSpeedBalance, false));
}

bool CPerformanceView::ExportCsv()
{
    if (m_document == nullptr || !m_performance.Analysed())
        return false;
    return ExportToFile(window(), m_prompts, perf::kExportCsvTitle, perf::kCsvFilter,
                        ProposedExportName(*m_document, std::string(perf::kCsvFileSuffix)),
                        [this] { return PerformanceCsvOf(m_performance); });
}

QImage CPerformanceView::RenderPlots()
{
    return m_plots->grab().toImage();
}

bool CPerformanceView::ExportPng()
{
    if (m_document == nullptr || !m_performance.Analysed())
        return false;
    return ExportToFile(window(), m_prompts, perf::kExportPngTitle, perf::kPngFilter,
                        ProposedExportName(*m_document, std::string(perf::kPngFileSuffix)), [this] {
                            QByteArray bytes;
                            QBuffer buffer(&bytes);
                            const QImage image = RenderPlots();
                            if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
                                throw std::runtime_error(std::string(perf::kPngFailed));
                            return bytes.toStdString();
                        });
}

void CPerformanceView::PaintPage(QPainter& painter)
{
    // The plots as exported, as large as the page allows, at its top.
    if (!m_performance.Analysed())
        return;
    const QImage image = RenderPlots();
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(page.topLeft(), size), image);
    painter.restore();
}

bool CPerformanceView::OnFilePrint()
{
    if (m_document == nullptr || !m_performance.Analysed())
        return false;
    return m_printing.Print(window(), [this](QPainter& painter) { PaintPage(painter); },
                            m_document->GetTitle() + std::string(perf::kTitleSuffix));
}

void CPerformanceView::OnFilePrintPreview()
{
    if (m_document == nullptr || !m_performance.Analysed())
        return;
    m_printing.OpenPreview(window(), [this](QPainter& painter) { PaintPage(painter); });
}
