#include "analysis/ImportedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "bladefiles/BladeGeometry.h"
#include "bladefiles/Polar.h"
#include "tests/support/ValidationDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The wind-tunnel propellers' own geometry with the ten NACA 4412 Ncrit 6
// polars, as the validation test analyses them; nullopt without the data.
std::optional<AnalysedPropeller> ValidationPropeller(const char* folder, const char* geometry,
                                                     double diameter)
{
    const std::optional<fs::path> data = ValidationDir();
    if (!data)
        return std::nullopt;
    const std::vector<Polar> polars = ReadPolars(SortedFilesIn(*data / "polars" / "naca4412_Ncrit=6"));
    AnalysedPropeller p =
        ImportedPropeller(ReadBladeGeometry(*data / folder / geometry, diameter), 2, std::nullopt, polars);
    p.density = 1.225;
    return p;
}

// One operating point, J = 0.4 at 5000 rpm.
void AnalyzeAtJ04(benchmark::State& state, const char* folder, const char* geometry,
                  double diameter)
{
    const std::optional<AnalysedPropeller> p = ValidationPropeller(folder, geometry, diameter);
    if (!p) {
        state.SkipWithError(kNoValidationData);
        return;
    }
    const double n = 5000.0 / 60.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyze(*p, 0.4 * n * diameter, n));
}
}  // namespace

// The 10x7 SF from the UIUC table: 18 stations.
static void BM_Analyze10x7SFUiuc(benchmark::State& state)
{
    AnalyzeAtJ04(state, "apc_10x7sf", "apcsf_10x7_geom.txt", 0.254);
}
BENCHMARK(BM_Analyze10x7SFUiuc);

// The 16x8 E from the maker's PE0 file: 38 stations.
static void BM_Analyze16x8EPe0(benchmark::State& state)
{
    AnalyzeAtJ04(state, "apc_16x8e", "16x8E-PERF.PE0", 0.4064);
}
BENCHMARK(BM_Analyze16x8EPe0);

// The 10x7 SF from the maker's PE0 file: 43 stations.
static void BM_Analyze10x7SFPe0(benchmark::State& state)
{
    AnalyzeAtJ04(state, "apc_10x7sf", "10x7SF-PERF.PE0", 0.254);
}
BENCHMARK(BM_Analyze10x7SFPe0);
