#include "ui/performance/MakerChartsPanel.h"

#include "bladefiles/BladeFileError.h"
#include "export/MakerChartsText.h"
#include "export/PerformanceText.h"
#include "text/Refusal.h"
#include "ui/exports/ExportCommands.h"
#include "ui/shell/QtText.h"
#include "ui/shell/Resources.h"
#include "ui/shell/UserPrompts.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

CMakerChartsPanel::CMakerChartsPanel(CUserPrompts& prompts,
                                     std::function<std::string(std::string_view)> proposedName,
                                     QWidget* parent)
    : QWidget(parent),
      m_prompts(prompts),
      m_proposedName(std::move(proposedName)),
      m_plots(new CMakerChartsPlots),
      m_add(new QPushButton(ToQString(makers::kAddMeasuredButton))),
      m_clear(new QPushButton(ToQString(makers::kClearMeasuredButton))),
      m_exportCsv(new QPushButton(ToQString(makers::kExportCsvButton))),
      m_exportPng(new QPushButton(ToQString(makers::kExportPngButton)))
{
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addWidget(m_add);
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    buttons->addWidget(m_exportCsv);
    buttons->addWidget(m_exportPng);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plots, 1);
    layout->addLayout(buttons);
    m_clear->setEnabled(false);

    connect(m_add, &QPushButton::clicked, this, [this] { AddMeasured(); });
    connect(m_clear, &QPushButton::clicked, this, [this] { ClearMeasured(); });
    connect(m_exportCsv, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(m_exportPng, &QPushButton::clicked, this, [this] { ExportPng(); });
}

void CMakerChartsPanel::ShowAnalysis(const MakerCharts& charts, double density, double diameter)
{
    m_shown.charts = charts;
    m_shown.density = density;
    m_shown.diameter = diameter;
    Redraw();
}

bool CMakerChartsPanel::AddMeasuredFile(const std::string& path)
{
    try {
        m_shown.measured.push_back(ReadMeasuredPerformance(path));
    } catch (const BladeFileError& error) {
        m_prompts.ShowError(window(), error.what());
        return false;
    }
    Redraw();
    return true;
}

bool CMakerChartsPanel::AddMeasured()
{
    // A propeller's tests come as a file a run: several are chosen at once,
    // and each that cannot be read is named while the others are added.
    bool added = false;
    for (const std::string& path :
         m_prompts.GetOpenFileNames(window(), std::string(makers::kAddMeasuredTitle),
                                    {std::string(makers::kMeasuredFilter), std::string(res::kFilterAllFiles)}))
        added = AddMeasuredFile(path) || added;
    return added;
}

void CMakerChartsPanel::ClearMeasured()
{
    m_shown.measured.clear();
    Redraw();
}

void CMakerChartsPanel::Redraw()
{
    m_clear->setEnabled(!m_shown.measured.empty());
    m_plots->Show(m_shown);
}

bool CMakerChartsPanel::ExportCsv()
{
    return ExportToFile(window(), m_prompts, makers::kExportCsvTitle, perf::kCsvFilter,
                        m_proposedName(makers::kCsvFileSuffix),
                        [this] { return MakerChartsCsv(m_shown.charts); });
}

bool CMakerChartsPanel::ExportPng()
{
    return ExportToFile(window(), m_prompts, makers::kExportPngTitle, perf::kPngFilter,
                        m_proposedName(makers::kPngFileSuffix), [this] {
                            QByteArray bytes;
                            QBuffer buffer(&bytes);
                            const QImage image = CMakerChartsPlots::Render(m_shown);
                            if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
                                !image.save(&buffer, "PNG"))
                                throw Refusal(std::string(perf::kPngFailed));
                            return bytes.toStdString();
                        });
}
