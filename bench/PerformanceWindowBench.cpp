// The performance window as the person feels it: a recompute of the
// document with the window open (the analysis and the charts' new data),
// the same recompute with the report alone, and a repaint of the window,
// which must not analyse again. Runs in tavra_ui_bench's offscreen setting.
#include "document/TavrinDoc.h"
#include "ui/performance/PerformanceView.h"
#include "ui/shell/ChildFrame.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

void RecomputeAndPaint(benchmark::State& state, bool withPerformanceWindow)
{
    CQtUserPrompts prompts;
    CTavrinApp app({}, prompts);
    app.InitInstance();
    CTavrinDoc* document = app.MainFrame()->ActiveDocument();
    if (withPerformanceWindow)
        app.MainFrame()->OnCommand(CommandId::ViewPerformance);  // on the active document
    QCoreApplication::processEvents();
    for (auto _ : state) {
        document->Recompute();
        QCoreApplication::processEvents();  // the windows repaint
    }
    app.DocManager().CloseAllDocuments();
}

void BM_RecomputeWithReportOnly(benchmark::State& state)
{
    RecomputeAndPaint(state, false);
}
BENCHMARK(BM_RecomputeWithReportOnly)->Unit(benchmark::kMillisecond);

void BM_RecomputeWithPerformanceWindow(benchmark::State& state)
{
    RecomputeAndPaint(state, true);
}
BENCHMARK(BM_RecomputeWithPerformanceWindow)->Unit(benchmark::kMillisecond);

void BM_RepaintPerformanceWindow(benchmark::State& state)
{
    CQtUserPrompts prompts;
    CTavrinApp app({}, prompts);
    app.InitInstance();
    app.MainFrame()->OnCommand(CommandId::ViewPerformance);
    auto* view = dynamic_cast<CPerformanceView*>(app.MainFrame()->ActiveChild()->ChildView());
    QCoreApplication::processEvents();
    const std::size_t analyses = view->AnalysisCount();
    for (auto _ : state)
        view->repaint();
    if (view->AnalysisCount() != analyses)
        state.SkipWithError("a repaint analysed the case again");
    app.DocManager().CloseAllDocuments();
}
BENCHMARK(BM_RepaintPerformanceWindow)->Unit(benchmark::kMillisecond);

}  // namespace
