#include "optimum/OptimumBlade.h"
#include "optimum/OptimumStrength.h"
#include "optimum/ThinSections.h"

#include "analysis/OperatingPoint.h"
#include "analysis/PerformanceSweep.h"
#include "propeller/PropellerCase.h"
#include "tests/support/DialogCase.h"
#include "tests/support/ExpectThrowMessage.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

OptimumOptions WithLimits(const BuildableLimits& limits)
{
    OptimumOptions options;
    options.limits = limits;
    return options;
}

BuildableLimits Limits(double thicknessMm, double chordMm)
{
    BuildableLimits limits;
    limits.minThickness = thicknessMm / 1000.0;
    limits.minChord = chordMm / 1000.0;
    return limits;
}

// W c Cl, twice the circulation: what a widened station must keep.
double CirculationTerm(const OptimumStation& s, double inverseViscosity)
{
    const double W = s.reynolds / (s.chord * inverseViscosity);
    return W * s.chord * s.liftCoefficient;
}

// The buildable blade against the unconstrained one of the same case: every
// station as wide as the limits ask, the ones the limits do not touch
// unchanged to the bit, the widened ones carrying the same circulation, and
// the analysis giving the drag at the design point.
void ExpectBuildable(const CPropellerCase& c, const BuildableLimits& limits,
                     const std::string& label)
{
    SCOPED_TRACE(label);
    const OptimumBlade free = DesignOptimumBlade(c);
    const OptimumBlade built = DesignOptimumBlade(c, WithLimits(limits));
    ASSERT_EQ(built.stations.size(), free.stations.size());
    const double hub = built.propeller.hubRadius;
    const double tip = c.m_diameter * 0.5;
    for (std::size_t i = 0; i < built.stations.size(); ++i) {
        SCOPED_TRACE("station " + std::to_string(i + 1));
        const OptimumStation& b = built.stations[i];
        const OptimumStation& f = free.stations[i];
        const double ratio = ThicknessRatioAt(limits, b.radius, hub, tip);
        EXPECT_GE(b.chord * ratio, limits.minThickness * (1.0 - 1e-12));
        EXPECT_GE(b.chord, limits.minChord * (1.0 - 1e-12));
        EXPECT_EQ(b.inflowAngle, f.inflowAngle);
        if (b.limit == BindingLimit::none) {
            EXPECT_EQ(b.chord, f.chord);
            EXPECT_EQ(b.bladeAngle, f.bladeAngle);
            continue;
        }
        EXPECT_GT(b.chord, f.chord);
        EXPECT_LT(b.bladeAngle, f.bladeAngle);  // less lift at the wider chord
        if (f.chord > 0.0)
            EXPECT_NEAR(CirculationTerm(b, c.m_inverseKinematicViscosity),
                        CirculationTerm(f, c.m_inverseKinematicViscosity),
                        1e-12 * CirculationTerm(f, c.m_inverseKinematicViscosity));
        else
            EXPECT_EQ(b.liftCoefficient, 0.0);  // the tip carries none
    }
    const double drag = AircraftDrag(built.propeller, c.m_airspeed);
    const PerformancePoint analysed = Analyze(built.propeller, c.m_airspeed, c.m_engineSpeed);
    EXPECT_TRUE(analysed.AllConverged());
    EXPECT_NEAR(analysed.thrust, drag, 0.005 * drag);
    EXPECT_NEAR(built.thrust, free.thrust, 1e-9 * free.thrust);
    EXPECT_NEAR(built.power, free.power, 1e-9 * free.power);
}

std::size_t CountBoundBy(const OptimumBlade& blade, BindingLimit limit)
{
    std::size_t count = 0;
    for (const OptimumStation& s : blade.stations)
        count += s.limit == limit ? 1 : 0;
    return count;
}

// Judged afresh, at both points: every station holds the margin, and the
// ones widened for it hold little more.
void ExpectHoldsItsMargin(const OptimumBlade& blade, const BuildableLimits& limits)
{
    ASSERT_TRUE(blade.strength);
    const JudgedStrength judged =
        JudgeStrength(blade, StrengthBladeOf(blade, limits), *limits.material);
    EXPECT_GE(judged.atRest.leastSafetyFactor, limits.leastSafetyFactor);
    EXPECT_GE(judged.designPoint.leastSafetyFactor, limits.leastSafetyFactor);
    EXPECT_EQ(blade.strength->leastSafetyFactor, judged.Worse().leastSafetyFactor);
    for (std::size_t i = 0; i < blade.stations.size(); ++i) {
        if (blade.stations[i].limit == BindingLimit::strength) {
            EXPECT_LE(judged.SafetyFactorAt(i), 1.05 * limits.leastSafetyFactor)
                << "station " << i + 1 << " wider than its strength needs";
        }
    }
}

TEST(BuildableOptimum, DefaultCasePrintedInPlaIsTwoWallsThickAndHoldsTwiceItsLoadsAtRest)
{
    const CPropellerCase c;
    const BuildableLimits printed = PrintingLimits(kDefaultNozzleDiameter);
    EXPECT_EQ(printed.minThickness, 0.0008);
    EXPECT_EQ(printed.material->name, "PLA");
    EXPECT_EQ(printed.leastSafetyFactor, 2.0);
    ExpectBuildable(c, printed, "default case, printed");
    const OptimumBlade built = DesignOptimumBlade(c, WithLimits(printed));
    ExpectHoldsItsMargin(built, printed);
    // Strength widens the root, the thickness the outer blade: the
    // unconstrained blade is nowhere 0.8 mm thick, and breaks near
    // 6,600 rev/min at rest when only widened to that thickness.
    EXPECT_EQ(built.stations.front().limit, BindingLimit::strength);
    EXPECT_EQ(built.stations.back().limit, BindingLimit::thickness);
    EXPECT_EQ(CountBoundBy(built, BindingLimit::none), 0u);
    EXPECT_EQ(built.strength->airspeed, 0.0);  // at rest is the worse point
}

TEST(BuildableOptimum, StrengthBindsForEachMaterialAndMargin)
{
    const struct {
        const char* material;
        double margin;
        DialogCase d;
    } rows[] = {
        {"PLA", 3.0, {170.0, 5.0, 50.0, 400.0, 30.0, 2, 7.0, -5.0, 16.0, 1.0}},
        {"carbon-epoxy", 2.0, {170.0, 5.0, 50.0, 400.0, 30.0, 2, 7.0, -5.0, 16.0, 1.0}},
        {"spruce", 2.0, {250.0, 5.0, 30.0, 200.0, 60.0, 3, 6.0, -4.0, 15.0, 0.0}},
        {"PETG", 2.0, {300.0, 5.0, 20.0, 100.0, 150.0, 2, 6.0, -4.0, 15.0, 0.0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.material) + " x " + std::to_string(row.margin));
        BuildableLimits limits = PrintingLimits(kDefaultNozzleDiameter);
        limits.material = MaterialNamed(row.material);
        limits.leastSafetyFactor = row.margin;
        const CPropellerCase c = CaseOf(row.d);
        ExpectBuildable(c, limits, row.material);
        const OptimumBlade built = DesignOptimumBlade(c, WithLimits(limits));
        ExpectHoldsItsMargin(built, limits);
        EXPECT_GT(CountBoundBy(built, BindingLimit::strength), 0u);
    }
}

TEST(BuildableOptimum, EachLimitBindsWhereItIsTheWiderAndTheLoadingStays)
{
    struct Row {
        const char* what;
        DialogCase d;
        double thicknessMm;
        double chordMm;
        BindingLimit expected;  // at the first station
    };
    const DialogCase standard{170.0, 5.0, 50.0, 400.0, 30.0, 2, 7.0, -5.0, 16.0, 1.0};
    const std::vector<Row> rows = {
        {"the least chord", standard, 0.0, 12.0, BindingLimit::chord},
        {"the least thickness", standard, 2.0, 1.0, BindingLimit::thickness},
        {"neither: the optimum is wide enough inboard", standard, 0.1, 1.0, BindingLimit::none},
        {"carving a 3-blade 250 mm propeller", {250.0, 5.0, 30.0, 200.0, 60.0, 3, 6.0, -4.0, 15.0, 0.0},
         2.0, 0.0, BindingLimit::thickness},
        {"a 25-blade fan", {200.0, 2.0, 40.0, 300.0, 40.0, 25, 3.0, -10.0, 0.0, 0.2}, 0.8, 0.0,
         BindingLimit::thickness},
    };
    for (const Row& row : rows) {
        const CPropellerCase c = CaseOf(row.d);
        const BuildableLimits limits = Limits(row.thicknessMm, row.chordMm);
        ExpectBuildable(c, limits, row.what);
        const OptimumBlade built = DesignOptimumBlade(c, WithLimits(limits));
        EXPECT_EQ(built.stations.front().limit, row.expected) << row.what;
        // The tip, without circulation, always takes the least the limits allow.
        EXPECT_NE(built.stations.back().limit, BindingLimit::none) << row.what;
    }
}

TEST(BuildableOptimum, RefusesLimitsThatCannotBeBuiltTo)
{
    const CPropellerCase c;
    BuildableLimits negative = Limits(-1.0, 0.0);
    EXPECT_THROW_MSG(DesignOptimumBlade(c, WithLimits(negative)), Refusal,
                     "A least thickness of -1 mm cannot be built to; it must be 0 mm or more.");
    BuildableLimits endless = Limits(0.0, 0.0);
    endless.minChord = INFINITY;
    EXPECT_THROW_MSG(DesignOptimumBlade(c, WithLimits(endless)), Refusal,
                     "A least chord of inf mm cannot be built to; it must be 0 mm or more.");
    BuildableLimits fat = Limits(0.8, 0.0);
    fat.tipThicknessRatio = 0.6;
    EXPECT_THROW_MSG(DesignOptimumBlade(c, WithLimits(fat)), Refusal,
                     "A section 60 % of its chord thick cannot be built to; it must be above 0 % "
                     "and at most 50 %.");

    BuildableLimits noMargin = PrintingLimits(kDefaultNozzleDiameter);
    noMargin.leastSafetyFactor = 0.5;
    EXPECT_THROW_MSG(DesignOptimumBlade(c, WithLimits(noMargin)), Refusal,
                     "A least safety factor of 0.5 leaves no margin; it must be 1 or more.");
    BuildableLimits tenfold = PrintingLimits(kDefaultNozzleDiameter);
    tenfold.leastSafetyFactor = 10.0;
    EXPECT_THROW_MSG(DesignOptimumBlade(c, WithLimits(tenfold)), Refusal,
                     "In PLA no blade of 170 mm diameter keeps a least safety factor of 10 at "
                     "rest at 24000 rev/min: at 15 mm from the axis even a chord as long as the "
                     "blade, 80 mm, holds only 5.1. A stronger material or a smaller safety "
                     "factor can be met.");

    const std::vector<Polar> polars(1);
    OptimumOptions withPolars = WithLimits(Limits(0.8, 0.0));
    withPolars.polars = polars;
    EXPECT_THROW_MSG(DesignOptimumBlade(c, withPolars), Refusal,
                     "The buildable optimum is designed with the case's section, not with section "
                     "polars: design it without the polars, or the optimum without the limits.");
}

}  // namespace

namespace {

TEST(ThinSectionsWarning, NamesWhereAndHowThinAndNeverFiresOnTheBuildableBlade)
{
    const CPropellerCase c;
    const BuildableLimits printed = PrintingLimits(kDefaultNozzleDiameter);
    EXPECT_EQ(ThinSectionsWarning(DesignOptimumBlade(c), printed),
              "The optimum blade is thinner than 0.8 mm between 10 and 80 mm from the axis, "
              "0.12 mm at its thinnest (at 80 mm): too thin to make; the buildable optimum "
              "widens it to that thickness.");
    EXPECT_EQ(ThinSectionsWarning(DesignOptimumBlade(c, WithLimits(printed)), printed),
              std::nullopt);
    EXPECT_EQ(ThinSectionsWarning(DesignOptimumBlade(c), Limits(0.2, 0.0)),
              "The optimum blade is thinner than 0.2 mm between 75 and 80 mm from the axis, "
              "0.12 mm at its thinnest (at 80 mm): too thin to make; the buildable optimum "
              "widens it to that thickness.");
}

// A station widened to the least thickness over its thickness ratio comes back
// an ulp short of it when multiplied again (the 180 mm three-blade case at 80
// mm): the buildable blade must still be thick enough.
TEST(ThinSectionsWarning, NeverFiresOnTheBuildableBladeOfOtherCases)
{
    struct Row {
        double diameterMm;
        std::uint32_t blades;
    };
    const BuildableLimits printed = PrintingLimits(kDefaultNozzleDiameter);
    for (const Row row : {Row{180.0, 3}, Row{160.0, 2}, Row{200.0, 4}, Row{170.0, 3}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.diameterMm)) + " mm, " + std::to_string(row.blades) +
                     " blades");
        CPropellerCase c;
        c.m_diameter = row.diameterMm * 0.001;
        c.m_numBlades = row.blades;
        c.Compute();
        EXPECT_EQ(ThinSectionsWarning(DesignOptimumBlade(c, WithLimits(printed)), printed),
                  std::nullopt);
    }
}

}  // namespace
