#include "ui/imported/ImportedPropellerView.h"

#include "export/PerformanceText.h"
#include "ui/performance/MakerChartsPanel.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Shell.h"
#include "ui/shell/UserPrompts.h"

#include <QLabel>
#include <QVBoxLayout>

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
                                               CUserPrompts& prompts, QWidget* parent)
    : QScrollArea(parent),
      m_import(import),
      m_performance(std::move(performance)),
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
    m_warnings->setText(tr("Read the figures with care: %1.").arg(ToQString(m_performance.warnings)));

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
        shell.Prompts().ShowError(shell.DialogParent(), error.what());
        return nullptr;
    }
    auto* view = new CImportedPropellerView(import, std::move(performance), shell.Prompts());
    shell.OpenOtherWindow(view);
    return view;
}
