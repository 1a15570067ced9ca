#include "sections/SectionPolars.h"
#include "sections/XfoilRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// One polar of NACA 2412 (not shipped) at Re 100,000 computed with XFOIL: 61
// angles from -10 to 20 degrees, computed afresh (an empty cache each time).
static void BM_XfoilPolarNaca2412Re100k(benchmark::State& state)
{
    if (XfoilProgram().empty()) {
        state.SkipWithError("xfoil is not installed");
        return;
    }
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / "tavra-bench-polars";
    setenv("TAVRA_POLAR_CACHE", cache.c_str(), 1);
    const SectionChoice naca2412{NacaFourDigit{2, 4, 12}, std::nullopt};
    for (auto _ : state) {
        std::filesystem::remove_all(cache);
        benchmark::DoNotOptimize(PolarOfSection(naca2412, {100e3, 0.0, 9.0}));
    }
    std::filesystem::remove_all(cache);
}
BENCHMARK(BM_XfoilPolarNaca2412Re100k)->Unit(benchmark::kMillisecond)->Iterations(3);
