#include "optimum/OptimumBlade.h"
#include "optimum/PitchTrim.h"
#include "propeller/PropellerCase.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {
// The default case's propeller at 210 mm with 1 mm station spacing: the
// largest station count, 100.
CPropellerCase HundredStationCase()
{
    CPropellerCase c;
    c.m_diameter = 0.21;
    c.m_stationSpacing = 0.001;
    c.Compute();
    if (c.m_numStations != 100)
        throw std::logic_error("the benchmark's case should have 100 stations");
    return c;
}
}  // namespace

// The optimum blade of a 100-station case: its displacement velocity solved
// for the drag, then every station.
static void BM_OptimumBlade100Stations(benchmark::State& state)
{
    const CPropellerCase c = HundredStationCase();
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignOptimumBlade(c));
}
BENCHMARK(BM_OptimumBlade100Stations)->Unit(benchmark::kMicrosecond);

// The buildable optimum of the same case, to be read against
// BM_OptimumBlade100Stations of the same run: widened to a least thickness
// only, and printed in PLA with its least safety factor of 2 judged at rest
// and at the design point.
static void BM_BuildableOptimum100StationsThicknessOnly(benchmark::State& state)
{
    const CPropellerCase c = HundredStationCase();
    OptimumOptions options;
    options.limits = PrintingLimits(kDefaultNozzleDiameter);
    options.limits->material.reset();
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignOptimumBlade(c, options));
}
BENCHMARK(BM_BuildableOptimum100StationsThicknessOnly)->Unit(benchmark::kMicrosecond);

static void BM_BuildableOptimum100StationsPrintedInPla(benchmark::State& state)
{
    const CPropellerCase c = HundredStationCase();
    OptimumOptions options;
    options.limits = PrintingLimits(kDefaultNozzleDiameter);
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignOptimumBlade(c, options));
}
BENCHMARK(BM_BuildableOptimum100StationsPrintedInPla)->Unit(benchmark::kMicrosecond);

// The pitch trim of the default case's designed blade: the analysis solved
// for the blade-angle change.
static void BM_PitchTrimDefaultCase(benchmark::State& state)
{
    const AnalysedPropeller propeller = AnalysedDesign(CPropellerCase());
    for (auto _ : state)
        benchmark::DoNotOptimize(TrimPitch(propeller));
}
BENCHMARK(BM_PitchTrimDefaultCase)->Unit(benchmark::kMicrosecond);
