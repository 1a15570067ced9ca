#include "cli/DesignSweep.h"
#include "input/InputFields.h"
#include "propeller/PropellerCase.h"
#include "propeller/StationSweep.h"

#include <benchmark/benchmark.h>

#include <string_view>

// A recompute whose air changed, so that the atmosphere is computed again
// (the temperature alternates between two values).
static void BM_ComputeAndSweepWithNewAir(benchmark::State& state)
{
    CPropellerCase propellerCase;
    StationTable stations;
    bool warm = false;
    for (auto _ : state) {
        warm = !warm;
        propellerCase.m_temperature = warm ? 16.0 : 15.0;
        propellerCase.Compute();
        benchmark::DoNotOptimize(SweepStations(propellerCase, stations));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeAndSweepWithNewAir);

// tavra-cli sweep over 100,001 values of one input, its CSV text made and
// dropped; items are cases.
static void SweepOf(benchmark::State& state, InputField input, SweepRange range)
{
    const CPropellerCase start;
    std::size_t bytes = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const SweepOutcome outcome = RunDesignSweep(
            start, FieldInfo(input), range, [&](std::string_view text) { bytes += text.size(); },
            [](std::string_view) {});
        rows += outcome.rows;
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(rows));
}

static void BM_SweepDiameter(benchmark::State& state)
{
    SweepOf(state, InputField::Diameter, {50.0, 500.0, 0.0045});
}
BENCHMARK(BM_SweepDiameter)->Unit(benchmark::kMillisecond);

// Every case with new air: the atmosphere dominates.
static void BM_SweepTemperature(benchmark::State& state)
{
    SweepOf(state, InputField::Temperature, {-45.0, 40.0, 0.00085});
}
BENCHMARK(BM_SweepTemperature)->Unit(benchmark::kMillisecond);
