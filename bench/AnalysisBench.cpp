#include "analysis/DesignCheck.h"
#include "analysis/PerformanceSweep.h"
#include "propeller/PropellerCase.h"

#include <benchmark/benchmark.h>

// The default case analysed at its design point: every station solved and the
// loads integrated, as the design check does on every recompute.
static void BM_AnalyzeDesignPoint(benchmark::State& state)
{
    const AnalysedPropeller propeller = AnalysedDesign(CPropellerCase());
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyze(propeller, 50.0, 400.0));
}
BENCHMARK(BM_AnalyzeDesignPoint);

// Static thrust: the inner sections stalled, the hardest point of a sweep.
static void BM_AnalyzeStatic(benchmark::State& state)
{
    const AnalysedPropeller propeller = AnalysedDesign(CPropellerCase());
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyze(propeller, 0.0, 400.0));
}
BENCHMARK(BM_AnalyzeStatic);

// A 50-point airspeed sweep from static thrust to 1.5 times the design speed,
// as the performance window redraws it.
static void BM_DesignAirspeedSweep50(benchmark::State& state)
{
    const AnalysedPropeller propeller = AnalysedDesign(CPropellerCase());
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignAirspeedSweep(propeller, 50));
}
BENCHMARK(BM_DesignAirspeedSweep50);

// The same for the engine speed, from half to 1.5 times the design.
static void BM_DesignEngineSpeedSweep50(benchmark::State& state)
{
    const AnalysedPropeller propeller = AnalysedDesign(CPropellerCase());
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignEngineSpeedSweep(propeller, 50));
}
BENCHMARK(BM_DesignEngineSpeedSweep50);
