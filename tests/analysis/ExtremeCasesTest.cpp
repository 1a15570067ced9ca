#include "analysis/OperatingPoint.h"

#include "propeller/CaseComputability.h"
#include "propeller/PropellerCase.h"
#include "tests/support/DialogCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Every corner of the dialogs' ranges (the air at its two extremes, thin cold
// high air and dense hot wet air), at three spacings: the finest that 50 and
// 500 mm allow within 100 stations, and the coarsest.
std::vector<DialogCase> Corners()
{
    std::vector<DialogCase> cases;
    for (double D : {50.0, 500.0})
        for (double s : {1.0, 2.5, 25.0})
            for (double V : {2.0, 200.0})
                for (double n : {50.0, 500.0})
                    for (double A : {0.1, 2000.0})
                        for (std::uint32_t B : {1u, 25u})
                            for (double ae : {-5.0, 25.0})
                                for (double a0 : {-10.0, 5.0}) {
                                    cases.push_back({D, s, V, n, A, B, ae, a0, -45.0, 5.0, 0.0});
                                    cases.push_back({D, s, V, n, A, B, ae, a0, 40.0, -2.0, 100.0});
                                }
    return cases;
}

// Inside the ranges, from a fixed-seed generator so that every run is the same.
std::vector<DialogCase> Inside(int count)
{
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto uniform = [&state](double lo, double hi) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const double unit = static_cast<double>(state >> 11) * 0x1.0p-53;
        return lo + (hi - lo) * unit;
    };
    std::vector<DialogCase> cases;
    for (int i = 0; i < count; ++i) {
        DialogCase d;
        d.diameterMm = uniform(50.0, 500.0);
        d.spacingMm = uniform(1.0, 25.0);
        d.airspeed = uniform(2.0, 200.0);
        d.engineSpeed = uniform(50.0, 500.0);
        d.dragAreaCm2 = std::exp(uniform(std::log(0.1), std::log(2000.0)));
        d.blades = static_cast<std::uint32_t>(uniform(1.0, 25.999));
        d.effectiveAoaDeg = uniform(-5.0, 25.0);
        d.zeroLiftAoaDeg = uniform(-10.0, 5.0);
        d.temperatureC = uniform(-45.0, 40.0);
        d.pressureAltitudeKm = uniform(-2.0, 5.0);
        d.humidityPercent = uniform(0.0, 100.0);
        cases.push_back(d);
    }
    return cases;
}

// The design point, static thrust and the far ends of both sweeps.
int CheckEveryStationConverges(const std::vector<DialogCase>& cases)
{
    int analysed = 0;
    for (const DialogCase& d : cases) {
        const CPropellerCase c = CaseOf(d);
        if (WhyNotComputable(c))
            continue;  // refused before any analysis, with its reason
        const AnalysedPropeller p = AnalysedDesign(c);
        const double V = d.airspeed;
        const double n = d.engineSpeed;
        const double points[][2] = {{V, n}, {0.0, n}, {1.5 * V, n}, {V, 0.5 * n}, {V, 1.5 * n}};
        for (const auto& point : points) {
            SCOPED_TRACE(testing::Message()
                         << d.diameterMm << " mm at " << d.spacingMm << " mm, " << d.airspeed
                         << " m/s, " << d.engineSpeed << " Hz, " << d.dragAreaCm2 << " cm2, "
                         << d.blades << " blades, " << d.effectiveAoaDeg << "/" << d.zeroLiftAoaDeg
                         << " deg, " << d.temperatureC << " C, " << d.pressureAltitudeKm << " km, "
                         << d.humidityPercent << " %; analysed at " << point[0] << " m/s, "
                         << point[1] << " Hz");
            const PerformancePoint result = Analyze(p, point[0], point[1]);
            ++analysed;
            for (const StationPerformance& s : result.stations) {
                EXPECT_TRUE(s.converged) << "station at " << s.radius << " m";
                EXPECT_TRUE(std::isfinite(s.inflowAngle) && std::isfinite(s.liftCoefficient) &&
                            std::isfinite(s.thrustPerSpan) && std::isfinite(s.torquePerSpan))
                    << "station at " << s.radius << " m";
            }
            EXPECT_TRUE(std::isfinite(result.thrust) && std::isfinite(result.torque));
            if (testing::Test::HasFailure())
                return analysed;  // the first failing case tells enough
        }
    }
    return analysed;
}
}  // namespace

TEST(AnalyzeAcrossTheDialogRanges, ConvergesAtEveryStationInEveryCorner)
{
    EXPECT_GT(CheckEveryStationConverges(Corners()), 3000);
}

TEST(AnalyzeAcrossTheDialogRanges, ConvergesAtEveryStationInside)
{
    EXPECT_GT(CheckEveryStationConverges(Inside(600)), 1500);
}
