// A recompute of the document with the optimum-blade window open: the
// optimum design, both blades' design checks, the pitch trim, the table and
// the plots' new data; to be set against BM_RecomputeWithReportOnly.
#include "document/TavrinDoc.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtUserPrompts.h"
#include "ui/shell/TavrinApp.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

void BM_RecomputeWithOptimumWindow(benchmark::State& state)
{
    CQtUserPrompts prompts;
    CTavrinApp app({}, prompts);
    app.InitInstance();
    CTavrinDoc* document = app.MainFrame()->ActiveDocument();
    app.MainFrame()->OnCommand(CommandId::ViewOptimumBlade);  // on the active document
    QCoreApplication::processEvents();
    for (auto _ : state) {
        document->Recompute();
        QCoreApplication::processEvents();  // the windows repaint
    }
    app.DocManager().CloseAllDocuments();
}
BENCHMARK(BM_RecomputeWithOptimumWindow)->Unit(benchmark::kMillisecond);

}  // namespace
