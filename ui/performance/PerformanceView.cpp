#include "ui/performance/PerformanceView.h"

#include "analysis/AnalysisAssumptions.h"
#include "document/TavrinDoc.h"
#include "export/PerformanceText.h"
#include "text/Refusal.h"
#include "text/StringTable.h"
#include "ui/exports/ExportCommands.h"
#include "ui/performance/MakerChartsPanel.h"
#include "ui/performance/PerformancePlots.h"
#include "ui/printing/PrintService.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Shell.h"
#include "ui/shell/UserPrompts.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <stdexcept>

namespace {

QString AssumptionsText()
{
    QString text = QStringLiteral("<ul style=\"margin-top: 0px; margin-left: 0px; -qt-list-indent: 1;\">");
    for (const std::string_view line : kAnalysisAssumptions)
        text += QStringLiteral("<li>%1</li>").arg(ToQString(line).toHtmlEscaped());
    return text + QStringLiteral("</ul>");
}

}  // namespace

CPerformanceView::CPerformanceView(CTavrinDoc& document, CPrintService& printing, CUserPrompts& prompts,
                                   QWidget* parent)
    : QScrollArea(parent),
      CAttachedView(document),
      m_printing(printing),
      m_prompts(prompts),
      m_plots(new CPerformancePlots),
      m_makerCharts(new CMakerChartsPanel(prompts,
                                          [this](std::string_view ending) {
                                              return m_document != nullptr
                                                         ? ProposedExportName(*m_document, std::string(ending))
                                                         : std::string(ending);
                                          })),
      m_refusalLabel(new QLabel),
      m_assumptionsLabel(new QLabel),
      m_assumptionsToggle(new QToolButton),
      m_exportCsv(new QPushButton(ToQString(perf::kExportCsvButton))),
      m_exportPng(new QPushButton(ToQString(perf::kExportPngButton)))
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    content->setBackgroundRole(QPalette::Base);

    m_refusalLabel->setObjectName(QStringLiteral("refusal"));
    m_refusalLabel->setWordWrap(true);
    m_refusalLabel->setAlignment(Qt::AlignCenter);
    m_refusalLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_assumptionsLabel->setObjectName(QStringLiteral("assumptions"));
    m_assumptionsLabel->setWordWrap(true);
    m_assumptionsLabel->setTextFormat(Qt::RichText);
    m_assumptionsLabel->setText(AssumptionsText());
    QFont small = m_assumptionsLabel->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_assumptionsLabel->setFont(small);
    m_assumptionsToggle->setText(ToQString(perf::kAssumptionsHeading));
    m_assumptionsToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_assumptionsToggle->setAutoRaise(true);
    m_assumptionsToggle->setCheckable(true);
    m_assumptionsToggle->setChecked(true);
    m_assumptionsToggle->setArrowType(Qt::DownArrow);
    m_assumptionsToggle->setToolTip(AssumptionsText());
    connect(m_assumptionsToggle, &QToolButton::toggled, this, [this](bool shown) {
        m_assumptionsLabel->setVisible(shown);
        m_assumptionsToggle->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_exportCsv);
    buttons->addWidget(m_exportPng);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(m_plots, 1);
    layout->addWidget(m_makerCharts, 1);
    layout->addWidget(m_refusalLabel, 1);
    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(8, 0, 8, 0);
    footer->setSpacing(2);
    footer->addWidget(m_assumptionsToggle, 0, Qt::AlignLeft);
    footer->addWidget(m_assumptionsLabel);
    footer->addLayout(buttons);
    layout->addLayout(footer);
    setWidget(content);

    connect(m_exportCsv, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(m_exportPng, &QPushButton::clicked, this, [this] { ExportPng(); });
    Reanalyse();
}

CChildView* CPerformanceView::NewViewOf(CTavrinDoc& document, CShell& shell) const
{
    return new CPerformanceView(document, shell.Printing(), shell.Prompts());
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
    m_makerCharts->setVisible(analysed);
    m_refusalLabel->setVisible(!analysed);
    m_exportCsv->setEnabled(analysed);
    m_exportPng->setEnabled(analysed);
    if (!analysed) {
        m_refusalLabel->setText(ToQString(FormatMessage(perf::kRefused, {m_performance.refusal})));
        return;
    }
    m_refusalLabel->clear();
    m_plots->Show(m_performance);
    m_makerCharts->ShowAnalysis(m_performance.makerCharts, m_performance.density, m_performance.diameter);
}

bool CPerformanceView::ExportCsv()
{
    if (m_document == nullptr || !m_performance.Analysed())
        return false;
    return ExportToFile(window(), m_prompts, perf::kExportCsvTitle, perf::kCsvFilter,
                        ProposedExportName(*m_document, std::string(perf::kCsvFileSuffix)),
                        [this] { return PerformanceCsvOf(m_performance); });
}

QImage CPerformanceView::RenderPlots() const
{
    return CPerformancePlots::Render(m_performance);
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
                                throw Refusal(std::string(perf::kPngFailed));
                            return bytes.toStdString();
                        });
}

QLabel* CPerformanceView::CheckLabel() const
{
    return m_plots->CheckLabel();
}

CSweepChart* CPerformanceView::AirspeedChart() const
{
    return m_plots->AirspeedChart();
}

CSweepChart* CPerformanceView::EngineSpeedChart() const
{
    return m_plots->EngineSpeedChart();
}

void CPerformanceView::PaintPage(QPainter& painter) const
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

bool CPerformanceView::ShowRefusal()
{
    if (m_performance.Analysed())
        return false;
    m_prompts.ShowError(window(), FormatMessage(perf::kRefused, {m_performance.refusal}));
    return true;
}

bool CPerformanceView::OnFilePrint()
{
    if (m_document == nullptr || ShowRefusal())
        return false;
    std::string title = m_document->GetTitle();
    title.append(perf::kTitleSuffix);
    return m_printing.Print(window(), [this](QPainter& painter) { PaintPage(painter); }, title);
}

void CPerformanceView::OnFilePrintPreview()
{
    if (m_document == nullptr || ShowRefusal())
        return;
    std::string title = m_document->GetTitle();
    title.append(perf::kTitleSuffix);
    m_printing.OpenPreview(window(), [this](QPainter& painter) { PaintPage(painter); }, title);
}
