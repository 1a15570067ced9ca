#include "document/TavrinDoc.h"
#include "report/ComposeReport.h"

#include <benchmark/benchmark.h>

// Composing the report of a computed document, as every redraw of the report
// view and every text report file does.
static void BM_ComposeDefaultReport(benchmark::State& state)
{
    const CTavrinDoc document;
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeReport(document));
}
BENCHMARK(BM_ComposeDefaultReport);
