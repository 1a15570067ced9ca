// Whole processes against a yardstick, each pair measured in one run: every
// iteration runs the program measured and then its yardstick, and the ratio
// of their wall times is taken pair by pair, so that the machine's speed,
// which drifts on a shared machine, is much the same for both. The time
// shown is the program's; the counters are the median ratio and the median
// times of both (ms). scripts under bench/ run it (bench/processes.sh).
#include "bench/ProcessRun.h"
#include "cli/DesignSweep.h"
#include "input/InputFields.h"
#include "propeller/CaseComputability.h"
#include "propeller/PropellerCase.h"
#include "tests/support/ValidationDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Runs measured and yardstick in turn, each returning its seconds.
void Paired(benchmark::State& state, const std::function<double()>& measured,
            const std::function<double()>& yardstick)
{
    std::vector<double> ratios, measuredTimes, yardstickTimes;
    try {
        measured();  // the first run warms the file cache for both
        yardstick();
        for (auto _ : state) {
            const double a = measured();
            const double b = yardstick();
            state.SetIterationTime(a);
            ratios.push_back(a / b);
            measuredTimes.push_back(a);
            yardstickTimes.push_back(b);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    state.counters["ratio"] = Median(ratios);
    state.counters["program_ms"] = Median(measuredTimes) * 1e3;
    state.counters["yardstick_ms"] = Median(yardstickTimes) * 1e3;
}

std::function<double()> Process(std::vector<std::string> arguments, std::string output = "/dev/null")
{
    return [arguments = std::move(arguments), output = std::move(output)] {
        return RunProcessSeconds(arguments, output);
    };
}

const std::string kCli = TAVRA_CLI_PATH;
const std::string kTrivialProcess = TAVRA_TRIVIAL_PROCESS_PATH;

void BM_CliVersionAgainstTrivialProcess(benchmark::State& state)
{
    Paired(state, Process({kCli, "--version"}), Process({kTrivialProcess}));
}
BENCHMARK(BM_CliVersionAgainstTrivialProcess)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_CliReportAgainstTrivialProcess(benchmark::State& state)
{
    Paired(state, Process({kCli, "report"}), Process({kTrivialProcess}));
}
BENCHMARK(BM_CliReportAgainstTrivialProcess)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// The sweep's 100,001 cases computed in this process, without text: each
// value into the case, the check that it can be computed, the computation
// and the row's figures. What the whole process adds to this is start-up,
// reading each value by the input rules and writing the CSV.
double SweepComputationSeconds(const SweepRange& range)
{
    const auto start = std::chrono::steady_clock::now();
    const InputFieldInfo& diameter = FieldInfo(InputField::Diameter);
    CPropellerCase c;
    double sum = 0.0;
    const std::size_t count = SweepValueCount(range);
    for (std::size_t k = 0; k < count; ++k) {
        const double value = SweptValue(range, k);
        WriteEntryValue(c, diameter, value);
        if (WhyNotComputable(c))
            continue;
        c.Compute();
        for (const double figure : SweepFigures(value, c))
            sum += figure;
    }
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Sweep100001RowsAgainstItsComputation(benchmark::State& state)
{
    const std::string csv = (std::filesystem::temp_directory_path() / "tavra-bench-sweep.csv").string();
    const SweepRange range{50.0, 210.0, 0.0016};
    Paired(state, Process({kCli, "sweep", "diameter", "50", "210", "0.0016"}, csv),
           [&] { return SweepComputationSeconds(range); });
    std::filesystem::remove(csv);
}
BENCHMARK(BM_Sweep100001RowsAgainstItsComputation)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The 10x7 SF from its UIUC table with the ten NACA 4412 polars, J from 0 to
// 0.8 in 50 steps at 20 engine speeds from 3000 to 6000 rev/min: a whole
// process, polars and geometry read, against a trivial one.
void BM_AnalyzeGrid50By20Polars(benchmark::State& state)
{
    const auto folder = ValidationDir();
    if (!folder) {
        state.SkipWithError(kNoValidationData);
        return;
    }
    std::vector<std::string> arguments{kCli,
                                       "analyze",
                                       "--geometry",
                                       (*folder / "apc_10x7sf" / "apcsf_10x7_geom.txt").string(),
                                       "--diameter",
                                       "254",
                                       "--blades",
                                       "2",
                                       "--advance-ratio",
                                       "0:0.8:0.016326530612244898",
                                       "--rpm",
                                       "3000:6000:157.89473684210526"};
    for (const auto& polar : SortedFilesIn(*folder / "polars" / "naca4412_Ncrit=6")) {
        arguments.push_back("--polar");
        arguments.push_back(polar.string());
    }
    Paired(state, Process(arguments), Process({kTrivialProcess}));
}
BENCHMARK(BM_AnalyzeGrid50By20Polars)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

#ifdef TAVRA_FIRST_PAINT_PATH
// The application's start-up to its first painted report against a Qt 6
// Widgets window's to its first paint, on the display DISPLAY names (an X
// server: bench/processes.sh starts one under xvfb-run). Each says so on its
// standard output when it has painted; what it does while it ends (the
// application saves its settings) is not the start-up's.
void BM_FirstPaintAgainstTrivialWindow(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no DISPLAY: run under an X server (bench/processes.sh uses xvfb-run)");
        return;
    }
    const auto untilPainted = [](std::vector<std::string> arguments) {
        return [arguments = std::move(arguments)] { return RunProcessUntilOutputSeconds(arguments); };
    };
    Paired(state, untilPainted({TAVRA_FIRST_PAINT_PATH, "-platform", "xcb"}),
           untilPainted({TAVRA_TRIVIAL_WINDOW_PATH, "-platform", "xcb"}));
}
BENCHMARK(BM_FirstPaintAgainstTrivialWindow)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
