#include "ui/imported/ImportedPropellerView.h"

#include "export/PerformanceText.h"
#include "text/Refusal.h"
#include "ui/performance/MakerChartsPanel.h"
#include "ui/printing/PrintService.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Shell.h"
#include "ui/shell/UserPrompts.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace {

// An export's name beside the geometry file, after it.
std::string ProposedBesideGeometry(const PropellerImport& import, std::string_view ending)
{
    std::filesystem::path path(import.geometryFile);
    return (path.parent_path() / (path.stem().string() + std::string(ending))).string();
}

}  // namespace

CImportedPropellerView::CImportedPropellerView(const PropellerImport& import, ImportedPerformance performance,
                                               CPrintService& printing, CUserPrompts& prompts, QWidget* parent)
    : QScrollArea(parent),
      m_import(import),
      m_performance(std::move(performance)),
      m_printing(printing),
      m_summary(new QLabel),
      m_sections(new QLabel),
      m_warnings(new QLabel),
      m_charts(new CMakerChartsPanel(prompts, [this](std::string_view ending) {
          return ProposedBesideGeometry(m_import, ending);
      }))
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    content->setBackgroundRole(QPalette::Base);
    for (QLabel* label : {m_summary, m_sections, m_warnings}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);
    m_summary->setText(ToQString(m_performance.summary));
    // Which section's polars the blade wants, where its file names them.
    m_sections->setObjectName(QStringLiteral("sections"));
    m_sections->setVisible(!m_performance.sections.empty());
    m_sections->setText(ToQString(m_performance.sections));
    m_warnings->setObjectName(QStringLiteral("warnings"));
    m_warnings->setVisible(!m_performance.warnings.empty());
    m_warnings->setText(ToQString(ReadWithCareText(m_performance.warnings)));

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_summary);
    layout->addWidget(m_sections);
    layout->addWidget(m_warnings);
    layout->addWidget(m_charts, 1);
    setWidget(content);
    m_charts->ShowAnalysis(m_performance.charts, m_performance.propeller.density,
                           m_performance.propeller.diameter);
    setWindowTitle(ToQString(ImportedWindowTitle(m_performance)));
}

QSize CImportedPropellerView::sizeHint() const
{
    return {1100, 800};
}

std::string CImportedPropellerView::Source() const
{
    // One file however its path was written.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(m_import.geometryFile, error);
    return (error ? std::filesystem::path(m_import.geometryFile) : absolute).lexically_normal().string();
}

std::string CImportedPropellerView::TitleSuffix() const
{
    return std::string(perf::kTitleSuffix);
}

void CImportedPropellerView::PaintPage(QPainter& painter) const
{
    // The lines the window shows, in its fonts' weights at a printed size,
    // then the charts as exported, as large as the rest of the page allows.
    const QRect page = painter.viewport();
    const double dotsPerPoint = painter.device()->logicalDpiY() / 72.0;
    const int gap = static_cast<int>(std::lround(6.0 * dotsPerPoint));
    int top = page.top();
    painter.save();
    for (const QLabel* label : {m_summary, m_sections, m_warnings}) {
        if (label->isHidden() || label->text().isEmpty())
            continue;
        QFont font(label->font().family());
        font.setPointSizeF(10.0);
        font.setBold(label->font().bold());
        painter.setFont(font);
        const QRect room(page.left(), top, page.width(), page.bottom() - top);
        QRect drawn;
        painter.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text(), &drawn);
        top = drawn.bottom() + gap;
    }
    const QImage image = CMakerChartsPlots::Render(m_charts->Shown());
    const QRect room(page.left(), top, page.width(), page.bottom() - top);
    const QSize size = image.size().scaled(room.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(room.topLeft(), size), image);
    painter.restore();
}

bool CImportedPropellerView::OnFilePrint()
{
    return m_printing.Print(window(), [this](QPainter& painter) { PaintPage(painter); }, windowTitle().toStdString());
}

void CImportedPropellerView::OnFilePrintPreview()
{
    m_printing.OpenPreview(window(), [this](QPainter& painter) { PaintPage(painter); },
                           windowTitle().toStdString());
}

std::string ImportedWindowTitle(const ImportedPerformance& performance)
{
    std::string title = performance.title;
    title.append(perf::kTitleSuffix);
    return title;
}

CImportedPropellerView* OpenImportedPropeller(CShell& shell, const PropellerImport& import)
{
    ImportedPerformance performance;
    try {
        performance = AnalyseImport(import);
    } catch (const std::exception& error) {
        // The readers name the file and the line; the analysis says why.
        shell.Prompts().ShowError(shell.DialogParent(), ShownMessage(error));
        return nullptr;
    }
    auto* view = new CImportedPropellerView(import, std::move(performance), shell.Printing(), shell.Prompts());
    shell.OpenOtherWindow(view);
    return view;
}
