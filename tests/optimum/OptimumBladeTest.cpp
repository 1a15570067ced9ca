#include "optimum/OptimumBlade.h"

#include "analysis/OperatingPoint.h"
#include "analysis/PerformanceSweep.h"
#include "numerics/Constants.h"
#include "propeller/PropellerCase.h"
#include "propeller/StationSweep.h"
#include "tests/support/DialogCase.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The loop: the analysis of the optimum blade at the design point gives the
// drag as thrust, and the efficiency the design predicted.
void ExpectLoopCloses(const CPropellerCase& c, const std::string& label)
{
    const OptimumBlade blade = DesignOptimumBlade(c);
    const double drag = AircraftDrag(blade.propeller, c.m_airspeed);
    EXPECT_NEAR(blade.thrust, drag, 1e-9 * drag) << label;

    const PerformancePoint analysed = Analyze(blade.propeller, c.m_airspeed, c.m_engineSpeed);
    EXPECT_TRUE(analysed.AllConverged()) << label;
    EXPECT_NEAR(analysed.thrust, drag, 0.005 * drag) << label;
    ASSERT_TRUE(analysed.efficiency) << label;
    EXPECT_NEAR(*analysed.efficiency, blade.efficiency, 0.01 * blade.efficiency) << label;
    EXPECT_NEAR(analysed.power, blade.power, 0.01 * blade.power) << label;
    EXPECT_GT(blade.efficiency, 0.0) << label;
    EXPECT_LT(blade.efficiency, 1.0) << label;
    for (std::size_t i = 0; i < analysed.stations.size(); ++i)
        EXPECT_NEAR(analysed.stations[i].inflowAngle, blade.stations[i].inflowAngle, 1e-6)
            << label << ", station " << i + 1;
}

TEST(OptimumBlade, DefaultCaseAnalysedGivesTheDragAndThePredictedEfficiency)
{
    const CPropellerCase c;
    ExpectLoopCloses(c, "default case");
    const OptimumBlade blade = DesignOptimumBlade(c);
    // 4.061 N: 50 m/s squared x the air's density / 2 x 30 cm^2.
    EXPECT_NEAR(blade.thrust, 4.061, 0.001);
    EXPECT_NEAR(blade.power, blade.torque * kTwoPi * 400.0, 1e-9);
}

TEST(OptimumBlade, StationsLieAtTheReportRadiiWithNoChordAtTheTip)
{
    const CPropellerCase c;
    StationRadii radii;
    const std::size_t count = SweepRadii(c, radii);
    const OptimumBlade blade = DesignOptimumBlade(c);
    ASSERT_EQ(blade.stations.size(), count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(blade.stations[i].radius, radii[i]);

    const OptimumStation& tip = blade.stations.back();
    EXPECT_EQ(tip.radius, c.m_diameter * 0.5);
    EXPECT_EQ(tip.chord, 0.0);
    EXPECT_EQ(tip.reynolds, 0.0);
    // The analysis gets the loaded stations only, the same sections.
    ASSERT_EQ(blade.propeller.sections.size(), count - 1);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const OptimumStation& s = blade.stations[i];
        EXPECT_EQ(blade.propeller.sections[i].chord, s.chord);
        EXPECT_EQ(blade.propeller.sections[i].bladeAngle, s.bladeAngle);
        EXPECT_GT(s.chord, 0.0);
        EXPECT_NEAR(s.pitch, kTwoPi * s.radius * std::tan(s.bladeAngle),
                    1e-12);
        // The Reynolds number's speed is the resultant with the induction:
        // faster through the disc than the flight, slower around than the blade.
        const double W = s.reynolds / (s.chord * c.m_inverseKinematicViscosity);
        EXPECT_GT(W * std::sin(s.inflowAngle), c.m_airspeed);
        EXPECT_LT(W * std::cos(s.inflowAngle), kTwoPi * 400.0 * s.radius);
        // The section at the case's angle above zero lift, lift 2 pi / beta.
        const double beta = std::sqrt(1.0 - s.mach * s.mach);
        EXPECT_NEAR(s.liftCoefficient, kTwoPi / beta * c.m_effectiveAoa, 1e-12);
        EXPECT_NEAR(s.bladeAngle - s.inflowAngle, c.m_zeroLiftAoa + c.m_effectiveAoa, 1e-12);
    }
}

// Varied cases over the dialogs' ranges: small and large, slow and fast, one
// to many blades, thin and dense air, heavy loading near the disc's limit.
TEST(OptimumBlade, LoopClosesOverVariedCases)
{
    const std::vector<DialogCase> cases = {
        // D mm, spacing, V, n, area cm^2, B, aoa, zero-lift, deg C, km
        {170.0, 5.0, 50.0, 400.0, 30.0, 2, 7.0, -5.0, 16.0, 1.0},
        {50.0, 1.0, 20.0, 500.0, 2.0, 2, 5.0, -3.0, 15.0, 0.0},
        {500.0, 5.0, 30.0, 80.0, 400.0, 3, 6.0, -4.0, 20.0, 0.5},
        {250.0, 2.5, 15.0, 150.0, 300.0, 2, 8.0, -5.0, 10.0, 0.0},
        {120.0, 2.0, 80.0, 450.0, 20.0, 4, 4.0, -2.0, -20.0, 3.0},
        {300.0, 3.0, 5.0, 120.0, 1000.0, 2, 6.0, -6.0, 30.0, 0.0},
        {400.0, 4.0, 60.0, 150.0, 100.0, 1, 5.0, 2.0, 25.0, 1.5},
        {200.0, 2.0, 40.0, 300.0, 40.0, 25, 3.0, -10.0, 0.0, 0.2},
        {90.0, 1.0, 100.0, 500.0, 5.0, 3, 10.0, -5.0, 40.0, 0.0},
        {450.0, 25.0, 25.0, 100.0, 200.0, 2, 25.0, 5.0, -45.0, 5.0},
        {60.0, 1.0, 150.0, 500.0, 0.5, 6, 2.0, -1.0, 16.0, 2.0},
    };
    for (const DialogCase& d : cases)
        ExpectLoopCloses(CaseOf(d), "D " + std::to_string(d.diameterMm) + " mm, V " +
                                        std::to_string(d.airspeed) + " m/s, n " +
                                        std::to_string(d.engineSpeed) + " Hz");
}

// Anywhere inside the dialogs' ranges the design either closes the loop or
// says why no blade exists.
TEST(OptimumBlade, InsideTheRangesTheLoopClosesOrTheDesignSaysWhy)
{
    std::uint64_t state = 0x2545F4914F6CDD1Du;
    const auto uniform = [&state](double lo, double hi) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return lo + (hi - lo) * (static_cast<double>(state >> 11) * 0x1.0p-53);
    };
    int designed = 0;
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        DialogCase d;
        d.diameterMm = uniform(50.0, 500.0);
        d.spacingMm = std::max(d.diameterMm / 180.0, uniform(1.0, 25.0));
        d.airspeed = uniform(2.0, 200.0);
        d.engineSpeed = uniform(50.0, 500.0);
        d.dragAreaCm2 = std::exp(uniform(std::log(0.1), std::log(2000.0)));
        d.blades = static_cast<std::uint32_t>(uniform(1.0, 25.999));
        d.effectiveAoaDeg = uniform(-5.0, 25.0);
        d.zeroLiftAoaDeg = uniform(-10.0, 5.0);
        d.temperatureC = uniform(-45.0, 40.0);
        d.pressureAltitudeKm = uniform(-2.0, 5.0);
        const CPropellerCase c = CaseOf(d);
        const std::string label = "random case " + std::to_string(i);
        try {
            DesignOptimumBlade(c);
        } catch (const Refusal& error) {
            const std::string why = error.what();
            EXPECT_FALSE(why.empty()) << label;
            EXPECT_EQ(why.back(), '.') << label << ": " << why;
            EXPECT_EQ(why.find('\n'), std::string::npos) << label;
            ++refused;
            continue;
        }
        ExpectLoopCloses(c, label);
        ++designed;
    }
    // Both roads are taken; neither is empty by accident.
    EXPECT_GT(designed, 30);
    EXPECT_GT(refused, 30);
}

// Every corner of the dialogs' ranges (air at its two extremes, the finest
// and coarsest spacings): the loop closes or the design says why.
TEST(OptimumBlade, AtEveryCornerOfTheRangesTheLoopClosesOrTheDesignSaysWhy)
{
    int designed = 0;
    for (double D : {50.0, 500.0})
        for (double s : {1.0, 2.5, 25.0})
            for (double V : {2.0, 200.0})
                for (double n : {50.0, 500.0})
                    for (double A : {0.1, 2000.0})
                        for (std::uint32_t B : {1u, 25u})
                            for (double ae : {-5.0, 25.0})
                                for (double a0 : {-10.0, 5.0})
                                    for (const auto& [T, H] : {std::pair{-45.0, 5.0}, std::pair{40.0, -2.0}}) {
                                        const CPropellerCase c = CaseOf({D, s, V, n, A, B, ae, a0, T, H});
                                        try {
                                            DesignOptimumBlade(c);
                                        } catch (const Refusal&) {
                                            continue;
                                        }
                                        ExpectLoopCloses(c, "corner D " + std::to_string(D) + " s " +
                                                                std::to_string(s) + " V " + std::to_string(V) +
                                                                " n " + std::to_string(n) + " A " +
                                                                std::to_string(A) + " B " + std::to_string(B) +
                                                                " ae " + std::to_string(ae));
                                        ++designed;
                                    }
    EXPECT_GT(designed, 0);
}

TEST(OptimumBlade, RefusesWhereNoBladeExistsWithTheReason)
{
    struct Refused {
        const char* what;
        DialogCase d;
        const char* says;
    };
    const std::vector<Refused> refusals = {
        {"drag beyond the disc", {50.0, 1.0, 50.0, 500.0, 2000.0, 1, 7.0, -5.0, 16.0, 1.0},
         "is more thrust than 1 blade of 50 mm diameter can give at 500 rev/s, which is at most"},
        {"drag outweighs lift", {50.0, 1.0, 200.0, 50.0, 2000.0, 1, 7.0, -5.0, 16.0, 1.0},
         "At 200 m/s and 50 rev/s the air meets the sections of a 50 mm blade so steeply"},
        {"no lift", {170.0, 5.0, 50.0, 400.0, 30.0, 2, -2.0, -5.0, 16.0, 1.0},
         "gives the sections no lift"},
        {"no angle above zero lift", {170.0, 5.0, 50.0, 400.0, 30.0, 2, 0.0, -5.0, 16.0, 1.0},
         "gives the sections no lift"},
        {"at rest", {170.0, 5.0, 0.0, 400.0, 30.0, 2, 7.0, -5.0, 16.0, 1.0},
         "designed for flight"},
        {"no drag", {170.0, 5.0, 50.0, 400.0, 0.0, 2, 7.0, -5.0, 16.0, 1.0},
         "no drag to overcome"},
    };
    for (const Refused& r : refusals) {
        try {
            DesignOptimumBlade(CaseOf(r.d));
            ADD_FAILURE() << r.what << ": designed";
        } catch (const Refusal& error) {
            EXPECT_NE(std::string(error.what()).find(r.says), std::string::npos)
                << r.what << ": " << error.what();
        }
    }

    OptimumOptions hubAtTip;
    hubAtTip.hubRadius = 0.085;
    EXPECT_THROW(DesignOptimumBlade(CPropellerCase(), hubAtTip), Refusal);
}

TEST(OptimumBlade, LargerHubStartsTheBladeThere)
{
    OptimumOptions options;
    options.hubRadius = 0.02;
    const OptimumBlade blade = DesignOptimumBlade(CPropellerCase(), options);
    EXPECT_GT(blade.stations.front().radius, 0.02);
    EXPECT_EQ(blade.propeller.hubRadius, 0.02);
    const PerformancePoint analysed = Analyze(blade.propeller, 50.0, 400.0);
    EXPECT_NEAR(analysed.thrust, blade.thrust, 1e-6 * blade.thrust);
}

}  // namespace
