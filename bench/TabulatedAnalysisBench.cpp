#include "analysis/OperatingPoint.h"
#include "analysis/SpanSections.h"
#include "analysis/TabulatedSection.h"
#include "bench/TabulatedPropeller.h"

#include <benchmark/benchmark.h>

#include <vector>

// One operating point with tabulated polars at 16 stations: J = 0.4 at 5000 rpm.
static void BM_AnalyzeTabulated16Stations(benchmark::State& state)
{
    const AnalysedPropeller p = TabulatedPropeller16Stations();
    const double n = 5000.0 / 60.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyze(p, 0.4 * n * 0.254, n));
}
BENCHMARK(BM_AnalyzeTabulated16Stations);

// The same at rest, the inner sections stalled.
static void BM_AnalyzeTabulated16StationsStatic(benchmark::State& state)
{
    const AnalysedPropeller p = TabulatedPropeller16Stations();
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyze(p, 0.0, 5000.0 / 60.0));
}
BENCHMARK(BM_AnalyzeTabulated16StationsStatic);

// Building the section from ten polars: once per propeller.
static void BM_TabulatedSectionFromTenPolars(benchmark::State& state)
{
    const std::vector<Polar> polars = TenCamberedPolars();
    for (auto _ : state)
        benchmark::DoNotOptimize(TabulatedSection(polars, 5.0));
}
BENCHMARK(BM_TabulatedSectionFromTenPolars);

// The same with the blade's sections along its span: a second section (the
// polars with 10 % less lift and 20 % more drag) named at 0.9 of the radius,
// the first at 0.3, so that most stations blend the two. Against
// BM_AnalyzeTabulated16Stations: the cost of blending.
static void BM_AnalyzeTabulated16StationsTwoSections(benchmark::State& state)
{
    std::vector<Polar> other = TenCamberedPolars();
    for (Polar& polar : other)
        for (PolarRow& row : polar.rows) {
            row.lift *= 0.9;
            row.drag *= 1.2;
        }
    AnalysedPropeller p = TabulatedPropeller16Stations();
    const double tip = p.diameter * 0.5;
    UseSectionsAlongSpan(p, {{0.3 * tip, TenCamberedPolars()}, {0.9 * tip, other}});
    const double n = 5000.0 / 60.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyze(p, 0.4 * n * 0.254, n));
}
BENCHMARK(BM_AnalyzeTabulated16StationsTwoSections);
