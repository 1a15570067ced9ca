#include "analysis/ImportedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "numerics/Constants.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Ten polars of one cambered section from Re 30,000 to 500,000, every half
// degree from -15 to 15 degrees, as XFOIL gives them: lift and drag improve
// with the Reynolds number.
std::vector<Polar> TenPolars()
{
    std::vector<Polar> polars;
    for (const double re : {30e3, 40e3, 60e3, 80e3, 100e3, 130e3, 160e3, 200e3, 300e3, 500e3}) {
        Polar polar;
        polar.reynolds = re;
        const double quality = std::log(re / 30e3) / std::log(500e3 / 30e3);
        for (double a = -15.0; a <= 15.0 + 1e-9; a += 0.5) {
            const double lift = (0.09 + 0.015 * quality) * (a + 4.0);
            polar.rows.push_back({a, std::fmax(-0.6, std::fmin(lift, 1.1 + 0.4 * quality)),
                                  0.03 - 0.02 * quality + 0.0004 * a * a});
        }
        polars.push_back(polar);
    }
    return polars;
}

// A 10 x 7 inch blade at 16 stations from 0.15 of the radius to the tip.
BladeGeometry SixteenStations()
{
    BladeGeometry g;
    g.tipRadius = 0.127;
    for (int i = 0; i < 16; ++i) {
        const double x = 0.15 + 0.85 * i / 15.0;
        const double r = x * g.tipRadius;
        const double chord = g.tipRadius * (0.2 * std::sin(3.0 * x) * (1.05 - x) + 0.05);
        g.stations.push_back({r, chord, std::atan(0.1778 / (2.0 * 3.141592653589793 * r))});
    }
    return g;
}

AnalysedPropeller Propeller()
{
    return ImportedPropeller(SixteenStations(), 2, std::nullopt, TenPolars());
}
}  // namespace

// One operating point with tabulated polars at 16 stations: J = 0.4 at 5000 rpm.
static void BM_AnalyzeTabulated16Stations(benchmark::State& state)
{
    const AnalysedPropeller p = Propeller();
    const double n = 5000.0 / 60.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyze(p, 0.4 * n * 0.254, n));
}
BENCHMARK(BM_AnalyzeTabulated16Stations);

// The same at rest, the inner sections stalled.
static void BM_AnalyzeTabulated16StationsStatic(benchmark::State& state)
{
    const AnalysedPropeller p = Propeller();
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyze(p, 0.0, 5000.0 / 60.0));
}
BENCHMARK(BM_AnalyzeTabulated16StationsStatic);

// Building the section from ten polars: once per propeller.
static void BM_TabulatedSectionFromTenPolars(benchmark::State& state)
{
    const std::vector<Polar> polars = TenPolars();
    for (auto _ : state)
        benchmark::DoNotOptimize(TabulatedSection(polars, 5.0));
}
BENCHMARK(BM_TabulatedSectionFromTenPolars);
