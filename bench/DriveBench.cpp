#include "analysis/ImportedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "bench/ProcessRun.h"
#include "bench/TabulatedPropeller.h"
#include "drive/DrivePoint.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A 10 x 7 inch propeller's motor: 1000 rev/min per volt on three cells.
Drive ThreeCellDrive()
{
    Drive drive;
    drive.motor = {1000.0, 0.1, 0.8, std::nullopt, std::nullopt, std::nullopt};
    drive.supply = CellPack{3, 3.7, 0.005, 2200.0, 0.8, std::nullopt};
    drive.controller.resistance = 0.01;
    return drive;
}

// Runs tavra-cli with the arguments, its output thrown away; throws unless it ends with 0.
void RunCli(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{TAVRA_CLI_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    RunProcessSeconds(command);
}

}  // namespace

// One operating point of the 16-station blade with ten polars on its drive,
// at 15 m/s and throttle 0.8: each is some ten analyses of
// BM_AnalyzeTabulated16Stations (the reference, in the same run).
static void BM_DrivePointTabulated16Stations(benchmark::State& state)
{
    const PropellerLoad load = LoadOf(TabulatedPropeller16Stations());
    const Drive drive = ThreeCellDrive();
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveDrivePoint(load, drive, 15.0, 0.8));
}
BENCHMARK(BM_DrivePointTabulated16Stations);

// tavra-cli drive over 50 airspeeds by 20 throttles of the default case's
// blade on a six-cell drive, as a whole process; the reference
// BM_AnalyzeGridProcess analyses 50 airspeeds by 20 engine speeds of the same
// blade, also as a whole process.
static void BM_DriveGridProcess(benchmark::State& state)
{
    for (auto _ : state)
        RunCli({"drive", "--kv", "1500", "--motor-resistance", "0.05", "--no-load-current", "1",
                "--cells", "6", "--cell-resistance", "0.003", "--capacity", "2200",
                "--esc-resistance", "0.01", "--speed", "0:49:1", "--throttle", "0.05:1:0.05"});
}
BENCHMARK(BM_DriveGridProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_AnalyzeGridProcess(benchmark::State& state)
{
    for (auto _ : state)
        RunCli({"analyze", "--speed", "0:49:1", "--engine-speed", "210:400:10"});
}
BENCHMARK(BM_AnalyzeGridProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
