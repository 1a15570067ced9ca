#include "analysis/ImportedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "numerics/Constants.h"
#include "tests/support/ExpectThrowMessage.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {
constexpr double kDegree = kPi / 180.0;

Polar SectionPolar(double reynolds, double liftScale)
{
    Polar polar;
    polar.reynolds = reynolds;
    for (double a = -10.0; a <= 14.0 + 1e-9; a += 0.5)
        polar.rows.push_back({a, liftScale * 0.1 * (a + 4.0), 0.01 + 0.0004 * a * a});
    return polar;
}

// A 250 mm blade from 20 mm out, with a station of no chord at the tip.
BladeGeometry Blade()
{
    BladeGeometry g;
    g.tipRadius = 0.125;
    g.source = "blade.csv";
    const double stations[][3] = {{0.020, 0.018, 40.0}, {0.035, 0.022, 34.0},
                                  {0.050, 0.024, 28.0}, {0.065, 0.024, 24.0},
                                  {0.080, 0.022, 20.0}, {0.095, 0.019, 17.0},
                                  {0.110, 0.015, 15.0}, {0.125, 0.0, 13.0}};
    for (const auto& s : stations)
        g.stations.push_back({s[0], s[1], s[2] * kDegree});
    return g;
}

const std::vector<Polar> kPolars = {SectionPolar(30e3, 0.8), SectionPolar(100e3, 1.0),
                                    SectionPolar(300e3, 1.1)};
}  // namespace

TEST(ImportedPropeller, TakesTheBladeFromItsHubWithTipAndHubLossInTheGivenAir)
{
    const AnalysedPropeller p = ImportedPropeller(Blade(), 3, std::nullopt, kPolars);
    EXPECT_EQ(p.numBlades, 3u);
    EXPECT_EQ(p.diameter, 0.25);
    EXPECT_EQ(p.hubRadius, 0.020);
    EXPECT_TRUE(p.hubLoss);
    ASSERT_EQ(p.sections.size(), 7u);  // the tip's empty station left out
    EXPECT_NEAR(p.density, 1.225, 5e-4);
    EXPECT_NEAR(p.kinematicViscosity, 1.46e-5, 0.01e-5);
    ASSERT_TRUE(p.polars);
    EXPECT_EQ(p.polars->PolarCount(), 3u);

    const AnalysedPropeller hubbed = ImportedPropeller(Blade(), 3, 0.04, kPolars);
    EXPECT_EQ(hubbed.sections.front().radius, 0.050);
    AnalysisAir hot;
    hot.temperatureC = 40.0;
    EXPECT_LT(ImportedPropeller(Blade(), 3, std::nullopt, kPolars, hot).density, p.density);

    const auto message = [](auto build) -> std::string {
        try {
            build();
        } catch (const Refusal& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(message([] { ImportedPropeller(Blade(), 2, 0.2, kPolars); }),
              "A hub radius of 200 mm lies outside the blade of 125 mm tip radius.");
    EXPECT_EQ(message([] { ImportedPropeller(Blade(), 0, std::nullopt, kPolars); }),
              "A propeller without blades cannot be analysed.");
    EXPECT_EQ(message([] { ImportedPropeller(Blade(), 2, std::nullopt, {}); }),
              "A tabulated section needs at least one polar.");
}

// With polars and hub loss the solution must still satisfy both theories at
// every station (F now the product of tip and hub loss); each station is
// reported at the Reynolds number of its own resultant speed; the station at
// the hub carries no load.
// A chord of 0 is a tip; inboard of it, a hole in the blade that the
// refusal places in its file (found by fuzzing the geometry reader).
TEST(ImportedPropeller, AChordOfNothingInboardOfTheTipIsRefusedNamingTheFile)
{
    BladeGeometry holed = Blade();
    holed.stations[3].chord = 0.0;
    EXPECT_THROW_MSG(ImportedPropeller(holed, 3, std::nullopt, kPolars), Refusal,
                     "blade.csv has no chord at 65 mm from the axis; only a station at the tip "
                     "may have none.");
}

TEST(ImportedPropeller, EveryStationBalancesBladeElementAndMomentumAtItsOwnReynoldsNumber)
{
    const AnalysedPropeller p = ImportedPropeller(Blade(), 2, std::nullopt, kPolars);
    for (const auto& [V, n] : {std::pair{0.0, 100.0}, {10.0, 100.0}, {25.0, 120.0}, {5.0, 40.0}}) {
        const double omega = kTwoPi * n;
        for (const BladeSection& section : p.sections) {
            SCOPED_TRACE(testing::Message() << V << " m/s, " << n << " rev/s, r = " << section.radius);
            const StationFlow flow = SolveStation(p, section, V, omega);
            const StationPerformance& s = flow.performance;
            ASSERT_TRUE(s.converged);
            if (s.atHub) {
                EXPECT_EQ(section.radius, p.hubRadius);
                EXPECT_EQ(s.thrustPerSpan, 0.0);
                EXPECT_EQ(s.torquePerSpan, 0.0);
                continue;
            }
            const double Va = flow.axialVelocity;
            const double Vt = flow.tangentialVelocity;
            const double r = section.radius;
            const double annulus = 4.0 * kPi * r * p.density * s.tipLossFactor;
            const double scale = std::fabs(s.thrustPerSpan) + std::fabs(s.torquePerSpan / r) + 1e-3;
            EXPECT_NEAR(s.thrustPerSpan, annulus * std::fabs(Va) * (Va - V), 1e-6 * scale);
            EXPECT_NEAR(s.torquePerSpan, annulus * r * std::fabs(Va) * (omega * r - Vt),
                        1e-6 * scale * r);
            const double W = std::hypot(Va, Vt);
            EXPECT_NEAR(std::log(s.reynolds / (section.chord * W / p.kinematicViscosity)), 0.0,
                        0.021);
            // Both losses: below the tip loss alone near the hub.
            if (r < 0.04) {
                const double sinPhi = std::fabs(std::sin(s.inflowAngle));
                const double tipOnly =
                    std::acos(std::exp(-2.0 * (0.125 - r) / (2.0 * r * sinPhi))) * 2.0 / kPi;
                EXPECT_LT(s.tipLossFactor, tipOnly * 0.99);
            }
        }
        const PerformancePoint point = Analyze(p, V, n);
        EXPECT_TRUE(point.AllConverged());
        EXPECT_GT(point.thrust, 0.0);
    }
}

// With the induction from the lift alone, momentum balances the lift's share
// of the loads, while the loads keep the drag.
TEST(ImportedPropeller, LiftOnlyInductionBalancesMomentumWithTheLiftsShare)
{
    AnalysedPropeller p = ImportedPropeller(Blade(), 2, std::nullopt, kPolars);
    p.physics.dragInInduction = false;
    for (const auto& [V, n] : {std::pair{0.0, 100.0}, {10.0, 100.0}, {25.0, 120.0}}) {
        const double omega = kTwoPi * n;
        for (const BladeSection& section : p.sections) {
            SCOPED_TRACE(testing::Message() << V << " m/s, " << n << " rev/s, r = " << section.radius);
            const StationFlow flow = SolveStation(p, section, V, omega);
            const StationPerformance& s = flow.performance;
            ASSERT_TRUE(s.converged);
            if (s.atHub)
                continue;
            const double Va = flow.axialVelocity;
            const double Vt = flow.tangentialVelocity;
            const double r = section.radius;
            const double W = std::hypot(Va, Vt);
            const double perSpan = 0.5 * p.density * W * W * 2.0 * section.chord;
            const double sinPhi = std::sin(s.inflowAngle);
            const double cosPhi = std::cos(s.inflowAngle);
            const double annulus = 4.0 * kPi * r * p.density * s.tipLossFactor;
            const double scale = perSpan * std::fabs(s.liftCoefficient) + 1e-3;
            EXPECT_NEAR(perSpan * s.liftCoefficient * cosPhi, annulus * std::fabs(Va) * (Va - V),
                        1e-6 * scale);
            EXPECT_NEAR(perSpan * s.liftCoefficient * sinPhi * r,
                        annulus * r * std::fabs(Va) * (omega * r - Vt), 1e-6 * scale * r);
            EXPECT_NEAR(s.thrustPerSpan,
                        perSpan * (s.liftCoefficient * cosPhi - s.dragCoefficient * sinPhi),
                        1e-9 * scale);
        }
    }
}

// Warnings as data: Reynolds numbers outside the polars, overlapping blades,
// the tip Mach number, all counted per station.
TEST(ImportedPropeller, WarnsWhereTheFiguresAreLessSure)
{
    AnalysedPropeller p = ImportedPropeller(Blade(), 2, std::nullopt, kPolars);
    const PointWarnings slow = Analyze(p, 0.0, 5.0).warnings;
    EXPECT_EQ(slow.reynoldsBelow, 6u);  // all but the hub's
    EXPECT_EQ(slow.reynoldsAbove, 0u);
    EXPECT_FALSE(slow.tipMachBeyondCorrection);
    EXPECT_EQ(JoinedWarningTexts(slow),
              "Reynolds number below the polars' range at 6 stations: the lowest polar is used "
              "there with its drag raised as 1/sqrt(Re)");
    p.physics.belowPolars = ReynoldsBelowPolars::Clamped;
    EXPECT_EQ(JoinedWarningTexts(Analyze(p, 0.0, 5.0).warnings),
              "Reynolds number below the polars' range at 6 stations: the lowest polar is used "
              "there");
    p.physics = PolarPhysics{};

    const PointWarnings fast = Analyze(p, 0.0, 400.0).warnings;
    EXPECT_GT(fast.reynoldsAbove, 0u);
    EXPECT_NEAR(fast.tipMach, kTwoPi * 400.0 * 0.125 / p.speedOfSound, 1e-12);
    EXPECT_TRUE(fast.tipMachBeyondCorrection);

    p.numBlades = 12;  // 12 x 18 mm / (2 pi 20 mm) = 1.7
    const PointWarnings crowded = Analyze(p, 0.0, 50.0).warnings;
    EXPECT_EQ(crowded.overlapping, 2u);
    EXPECT_EQ(WarningTexts(crowded).back().substr(0, 17), "blades overlap ne");
    EXPECT_EQ(WarningTexts(PointWarnings{}).size(), 0u);
}
