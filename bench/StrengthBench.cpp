#include "analysis/OperatingPoint.h"
#include "propeller/PropellerCase.h"
#include "sections/SectionOutline.h"
#include "strength/StrengthBladeOf.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// The designed blade of the default case at 210 mm with 1 mm station
// spacing: 100 stations, NACA 4412 at 12 % tapering to 8 %.
struct HundredStationBlade {
    AnalysedPropeller propeller;
    StrengthBlade blade;
    PerformancePoint atRest;
};

HundredStationBlade MakeBlade()
{
    CPropellerCase c;
    c.m_diameter = 0.21;
    c.m_stationSpacing = 0.001;
    c.Compute();
    if (c.m_numStations != 100)
        throw std::logic_error("the benchmark's case should have 100 stations");
    HundredStationBlade b;
    b.propeller = AnalysedDesign(c);
    const double tip = b.propeller.diameter / 2.0;
    b.blade = StrengthBladeOf(b.propeller, b.propeller.sections.front().radius, [&](double r, double) {
        return SectionOutline(NacaFourDigit{}, 0.12 - 0.04 * r / tip);
    });
    b.atRest = Analyze(b.propeller, 0.0, b.propeller.designEngineSpeed);
    return b;
}

}  // namespace

// The strength of the 100-station blade at one analysed point: loads,
// stresses at every outline point, deflection and twist.
static void BM_StrengthOf100StationBlade(benchmark::State& state)
{
    const HundredStationBlade b = MakeBlade();
    const Material& pla = MaterialNamed("PLA");
    for (auto _ : state)
        benchmark::DoNotOptimize(StrengthAt(b.blade, b.atRest, pla));
}
BENCHMARK(BM_StrengthOf100StationBlade)->Unit(benchmark::kMicrosecond);

// The reference: the analysis of the same blade at the same point, which
// every strength needs first.
static void BM_AnalysisOf100StationBladeAtRest(benchmark::State& state)
{
    const HundredStationBlade b = MakeBlade();
    for (auto _ : state)
        benchmark::DoNotOptimize(Analyze(b.propeller, 0.0, b.propeller.designEngineSpeed));
}
BENCHMARK(BM_AnalysisOf100StationBladeAtRest)->Unit(benchmark::kMicrosecond);

// The blade's 100 sections made afresh (outline and its area properties),
// as a design that changes the thickness does before each strength.
static void BM_StrengthBladeOf100Stations(benchmark::State& state)
{
    const HundredStationBlade b = MakeBlade();
    const double tip = b.propeller.diameter / 2.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            StrengthBladeOf(b.propeller, b.propeller.sections.front().radius, [&](double r, double) {
                return SectionOutline(NacaFourDigit{}, 0.12 - 0.04 * r / tip);
            }));
}
BENCHMARK(BM_StrengthBladeOf100Stations)->Unit(benchmark::kMicrosecond);
