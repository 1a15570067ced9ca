#include "atmosphere/Atmosphere.h"
#include "propeller/PropellerCase.h"
#include "propeller/StationSweep.h"

#include <benchmark/benchmark.h>

// One recompute of a case and its station table, as every confirmed dialog
// and every save does.
static void BM_DefaultCaseComputeAndSweep(benchmark::State& state)
{
    CPropellerCase propellerCase;
    StationTable stations;
    for (auto _ : state) {
        propellerCase.Compute();
        benchmark::DoNotOptimize(SweepStations(propellerCase, stations));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DefaultCaseComputeAndSweep);

// The atmosphere part of that recompute alone: the three setters and the
// results copy, as the case drives them.
static void BM_AtmosphereRecompute(benchmark::State& state)
{
    CAtmosphere atmosphere;
    AtmosphereResults results;
    for (auto _ : state) {
        atmosphere.SetPressureAltitude(1.0);
        atmosphere.SetTemperature(289.15);
        atmosphere.SetRelativeHumidity(50.0);
        atmosphere.ComputeEnglishUnits();
        atmosphere.GetResults(results);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_AtmosphereRecompute);
