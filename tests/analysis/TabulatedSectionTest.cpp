#include "analysis/TabulatedSection.h"

#include "numerics/Constants.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
constexpr double kDegree = kPi / 180.0;

// A cambered section's polar: lift 0.1 per degree above -4 degrees, drag
// rising with the square of the angle, tabulated every half degree.
Polar SectionPolar(double reynolds, double liftScale = 1.0, double mach = 0.0,
                   double from = -10.0, double to = 14.0)
{
    Polar polar;
    polar.reynolds = reynolds;
    polar.mach = mach;
    for (double a = from; a <= to + 1e-9; a += 0.5)
        polar.rows.push_back({a, liftScale * 0.1 * (a + 4.0), 0.01 + 0.0004 * a * a});
    return polar;
}

std::string MessageOf(const std::vector<Polar>& polars, double aspectRatio = 6.0)
{
    try {
        TabulatedSection section(polars, aspectRatio);
    } catch (const Refusal& error) {
        return error.what();
    }
    return "";
}
}  // namespace

// Inside its range a polar is taken as tabulated: its rows exactly, linear
// between them; between polars, linear in log Re; outside their range the
// nearest polar, with the range reported.
TEST(TabulatedSection, TakesThePolarsAsTabulatedAndInterpolatesInLogReynolds)
{
    const std::vector<Polar> polars = {SectionPolar(200e3, 1.2), SectionPolar(50e3, 1.0)};
    const TabulatedSection section(polars, 6.0);
    EXPECT_EQ(section.MinReynolds(), 50e3);
    EXPECT_EQ(section.MaxReynolds(), 200e3);

    const TabulatedSectionAt low(section, 50e3, 0.0);
    EXPECT_EQ(low.Range(), ReynoldsRange::Inside);
    for (const double deg : {-10.0, -4.0, 0.0, 3.5, 14.0}) {
        const SectionCoefficients c = low.At(deg * kDegree);
        EXPECT_NEAR(c.lift, 0.1 * (deg + 4.0), 1e-12) << deg;
        EXPECT_NEAR(c.drag, 0.01 + 0.0004 * deg * deg, 1e-12) << deg;
    }
    // Halfway between rows 2.0 and 2.5 degrees: the rows' mean.
    EXPECT_NEAR(low.At(2.25 * kDegree).drag, 0.5 * (0.0116 + 0.0125), 1e-12);

    // 100e3 lies halfway between 50e3 and 200e3 in log Re.
    const TabulatedSectionAt middle(section, 100e3, 0.0);
    EXPECT_EQ(middle.Range(), ReynoldsRange::Inside);
    EXPECT_NEAR(middle.At(6.0 * kDegree).lift, 1.1, 1e-12);

    const TabulatedSectionAt below(section, 10e3, 0.0);
    const TabulatedSectionAt above(section, 1e6, 0.0);
    EXPECT_EQ(below.Range(), ReynoldsRange::Below);
    EXPECT_EQ(above.Range(), ReynoldsRange::Above);
    EXPECT_NEAR(below.At(6.0 * kDegree).lift, 1.0, 1e-12);
    EXPECT_NEAR(above.At(6.0 * kDegree).lift, 1.2, 1e-12);

    // Below the range with the laminar drag: the lowest polar's lift, its
    // drag x (Re / Re_lowest)^-0.5 at every angle, stall and beyond included;
    // within and above the range no change.
    const auto laminar = [&](double re) {
        return TabulatedSectionAt(section, re, 0.0, {}, ReynoldsBelowPolars::LaminarDrag);
    };
    for (const double deg : {-20.0, 0.0, 6.0, 40.0, 150.0}) {
        const double angle = deg * kDegree;
        EXPECT_EQ(laminar(12.5e3).At(angle).lift, below.At(angle).lift) << deg;
        EXPECT_NEAR(laminar(12.5e3).At(angle).drag, 2.0 * below.At(angle).drag, 1e-12) << deg;
        EXPECT_EQ(laminar(50e3).At(angle).drag, low.At(angle).drag) << deg;
        EXPECT_EQ(laminar(1e6).At(angle).drag, above.At(angle).drag) << deg;
    }
}

// Beyond the table: Viterna-Corrigan from each end to +-90 degrees, a flat
// plate beyond; continuous all round the turn (no jump at the table's ends,
// at 90 degrees or at 180), with the largest drag broadside and the least
// edge-on backwards.
TEST(TabulatedSection, ExtendsAllRoundTheTurnContinuously)
{
    const std::vector<Polar> polars = {SectionPolar(100e3)};
    const double aspectRatio = 6.0;
    const TabulatedSection section(polars, aspectRatio);
    EXPECT_NEAR(section.MaxDragCoefficient(), 1.11 + 0.018 * 6.0, 1e-15);
    EXPECT_NEAR(TabulatedSection(polars, 80.0).MaxDragCoefficient(), 2.01, 1e-15);
    const TabulatedSectionAt at(section, 100e3, 0.0);
    const double cdMax = section.MaxDragCoefficient();

    EXPECT_NEAR(at.At(90.0 * kDegree).drag, cdMax, 1e-12);
    EXPECT_NEAR(at.At(90.0 * kDegree).lift, 0.0, 1e-12);
    EXPECT_NEAR(at.At(-90.0 * kDegree).drag, cdMax, 1e-12);
    EXPECT_NEAR(at.At(kPi).lift, 0.0, 1e-12);
    EXPECT_NEAR(at.At(kPi).drag, 0.01, 1e-12);  // the polar's least drag
    // Stalled: lift of the usual sign, as a plate's beyond 90 degrees.
    EXPECT_GT(at.At(30.0 * kDegree).lift, 0.5);
    EXPECT_LT(at.At(-30.0 * kDegree).lift, -0.3);
    EXPECT_LT(at.At(135.0 * kDegree).lift, -0.5);
    // A full turn later, the same.
    EXPECT_EQ(at.At(10.0 * kDegree + 2.0 * kPi).lift, at.At(10.0 * kDegree).lift);

    SectionCoefficients previous = at.At(-kPi);
    for (int i = 1; i <= 36000; ++i) {
        const double angle = -kPi + 2.0 * kPi * i / 36000.0;
        const SectionCoefficients c = at.At(angle);
        ASSERT_LT(std::fabs(c.lift - previous.lift), 0.01) << angle / kDegree;
        ASSERT_LT(std::fabs(c.drag - previous.drag), 0.01) << angle / kDegree;
        ASSERT_GE(c.drag, 0.0) << angle / kDegree;
        previous = c;
    }
}

// Prandtl-Glauert from the polar's own Mach number to the section's, on the
// lift only, held beyond Mach 0.7.
TEST(TabulatedSection, CorrectsTheLiftForMachFromThePolarsOwn)
{
    const std::vector<Polar> still = {SectionPolar(100e3)};
    const std::vector<Polar> fast = {SectionPolar(100e3, 1.0, 0.3)};
    const TabulatedSection atRest(still, 6.0);
    const TabulatedSection atSpeed(fast, 6.0);
    const double angle = 4.0 * kDegree;  // lift 0.8 as tabulated

    EXPECT_NEAR(TabulatedSectionAt(atRest, 100e3, 0.5).At(angle).lift, 0.8 / std::sqrt(0.75),
                1e-12);
    EXPECT_NEAR(TabulatedSectionAt(atRest, 100e3, 0.5).At(angle).drag, 0.01 + 0.0004 * 16.0,
                1e-12);
    EXPECT_NEAR(TabulatedSectionAt(atSpeed, 100e3, 0.3).At(angle).lift, 0.8, 1e-12);
    EXPECT_NEAR(TabulatedSectionAt(atSpeed, 100e3, 0.0).At(angle).lift, 0.8 * std::sqrt(0.91),
                1e-12);
    EXPECT_EQ(TabulatedSectionAt(atRest, 100e3, 0.9).At(angle).lift,
              TabulatedSectionAt(atRest, 100e3, kMaxCorrectedMach).At(angle).lift);
}

// Snel's stall delay on a rotating section: a share 3 (c/r)^2 (at most all)
// of what the lift lacks against the inviscid 2 pi (a - a0), positive lift
// only, fading beyond the table to none at 90 degrees; continuous throughout.
TEST(TabulatedSection, StallDelayLiftsTheStalledSectionTowardTheInviscidLine)
{
    Polar stalled = SectionPolar(100e3);
    for (PolarRow& row : stalled.rows)
        row.lift = std::min(row.lift, 1.0);  // stalled from 6 degrees
    const std::vector<Polar> polars = {stalled};
    const TabulatedSection section(polars, 6.0);
    const TabulatedSectionAt still(section, 100e3, 0.0);
    const TabulatedSectionAt inboard(section, 100e3, 0.0,
                                     {StallDelayModel::Snel, 0.2});  // share 0.12
    // Beyond its calibration (c/r above 0.47) the model is taken at its edge:
    // 3 x 0.47^2 = 0.6627 of the lift lacking, not all of it.
    const TabulatedSectionAt hub(section, 100e3, 0.0, {StallDelayModel::Snel, 0.8});
    const TabulatedSectionAt edge(section, 100e3, 0.0,
                                  {StallDelayModel::Snel, kStallDelayMaxChordOverRadius});
    const double inviscid12 = 2.0 * kPi * 16.0 * kDegree;       // zero lift at -4 degrees

    EXPECT_NEAR(inboard.At(12.0 * kDegree).lift, 1.0 + 0.12 * (inviscid12 - 1.0), 1e-12);
    EXPECT_NEAR(hub.At(12.0 * kDegree).lift, 1.0 + 3.0 * 0.47 * 0.47 * (inviscid12 - 1.0), 1e-12);
    EXPECT_EQ(hub.At(12.0 * kDegree).lift, edge.At(12.0 * kDegree).lift);
    // Attached, the polar's slope (0.1 per degree) is below 2 pi per radian:
    // a little gained; negative lift and drag as tabulated.
    EXPECT_NEAR(inboard.At(2.0 * kDegree).lift,
                0.6 + 0.12 * (2.0 * kPi * 6.0 * kDegree - 0.6), 1e-12);
    EXPECT_EQ(inboard.At(-8.0 * kDegree).lift, still.At(-8.0 * kDegree).lift);
    EXPECT_EQ(inboard.At(30.0 * kDegree).drag, still.At(30.0 * kDegree).drag);
    // Beyond the table's 14 degrees the gain there falls linearly to 90.
    const double gainAt14 = 0.12 * (2.0 * kPi * 18.0 * kDegree - 1.0);
    EXPECT_NEAR(inboard.At(52.0 * kDegree).lift - still.At(52.0 * kDegree).lift,
                0.5 * gainAt14, 1e-9);
    EXPECT_NEAR(inboard.At(90.0 * kDegree).lift, still.At(90.0 * kDegree).lift, 1e-12);
    EXPECT_EQ(inboard.At(120.0 * kDegree).lift, still.At(120.0 * kDegree).lift);

    for (const TabulatedSectionAt* at : {&inboard, &hub}) {
        SectionCoefficients previous = at->At(-kPi);
        for (int i = 1; i <= 36000; ++i) {
            const double angle = -kPi + 2.0 * kPi * i / 36000.0;
            const SectionCoefficients c = at->At(angle);
            ASSERT_LT(std::fabs(c.lift - previous.lift), 0.01) << angle / kDegree;
            previous = c;
        }
    }
}

// Du and Selig's stall delay: its lift factor from c/r, r/R and the tip's
// speed ratio, its drag factor likewise with half the exponent, shedding that
// share of the drag above the zero-lift drag; none where c/r is small.
TEST(TabulatedSection, DuSeligStallDelayGainsLiftAndShedsDragInboard)
{
    Polar stalled = SectionPolar(100e3);
    for (PolarRow& row : stalled.rows)
        row.lift = std::min(row.lift, 1.0);
    const std::vector<Polar> polars = {stalled};
    const TabulatedSection section(polars, 6.0);
    const TabulatedSectionAt still(section, 100e3, 0.0);
    // c/r 0.3 at a fifth of the radius, at rest (Lambda 1): exponents 5 and 2.5.
    const TabulatedSectionAt inboard(section, 100e3, 0.0,
                                     {StallDelayModel::DuSelig, 0.3, 0.2, 1.0});
    const auto factor = [](double exponent) {
        const double q = std::pow(0.3, exponent);
        return (1.6 * 0.3 / 0.1267 * (1.0 - q) / (1.0 + q) - 1.0) / (2.0 * kPi);
    };
    const double fl = factor(5.0);
    const double fd = factor(2.5);
    EXPECT_NEAR(fl, 0.4409, 1e-4);  // by hand: (3.788 x 0.99515 - 1) / 2 pi
    EXPECT_NEAR(fd, 0.3871, 1e-4);  // (3.788 x 0.9061 - 1) / 2 pi
    const double angle = 12.0 * kDegree;
    const double inviscid = 2.0 * kPi * 16.0 * kDegree;
    EXPECT_NEAR(inboard.At(angle).lift, 1.0 + fl * (inviscid - 1.0), 1e-12);
    const double zeroLiftDrag = still.At(-4.0 * kDegree).drag;
    EXPECT_NEAR(inboard.At(angle).drag,
                still.At(angle).drag - fd * (still.At(angle).drag - zeroLiftDrag), 1e-12);
    EXPECT_EQ(inboard.At(-8.0 * kDegree).drag, still.At(-8.0 * kDegree).drag);
    // Outboard (c/r 0.05 at the tip): the factors are negative, held at none.
    const TabulatedSectionAt tip(section, 100e3, 0.0, {StallDelayModel::DuSelig, 0.05, 1.0, 0.9});
    EXPECT_EQ(tip.At(angle).lift, still.At(angle).lift);
    EXPECT_EQ(tip.At(angle).drag, still.At(angle).drag);
}

TEST(TabulatedSection, RefusesPolarsItCannotUseWithTheReason)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Polar named = SectionPolar(100e3);
    named.source = "naca.txt";
    named.rows[3].drag = -0.01;
    Polar backwards = SectionPolar(100e3);
    std::swap(backwards.rows[1], backwards.rows[2]);
    Polar single = SectionPolar(100e3);
    single.rows.resize(1);
    struct Case {
        std::vector<Polar> polars;
        std::string message;
    };
    const Case cases[] = {
        {{}, "A tabulated section needs at least one polar."},
        {{SectionPolar(0.0)},
         "Polar 1 has a Reynolds number of 0; it must be a finite number above 0."},
        {{SectionPolar(nan)},
         "Polar 1 has a Reynolds number of nan; it must be a finite number above 0."},
        {{SectionPolar(100e3), SectionPolar(1e5)},
         "Two polars are for the same Reynolds number, 100000; each must be for another."},
        {{SectionPolar(100e3, 1.0, 0.8)},
         "Polar 1 is for a Mach number of 0.8; it must be from 0 to below 0.7."},
        {{single}, "Polar 1 has 1 rows; at least two are needed."},
        {{SectionPolar(50e3), named},
         "The polar naca.txt, row 4: an angle of -8.5 degrees with lift -0.45 and drag -0.01; "
         "angles must increase within +-180 degrees, lift and drag be finite and drag not "
         "negative."},
        {{backwards},
         "Polar 1, row 3: an angle of -9.5 degrees with lift -0.55 and drag 0.0461; angles must "
         "increase within +-180 degrees, lift and drag be finite and drag not negative."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        EXPECT_EQ(MessageOf(k.polars), k.message);
    }
    EXPECT_EQ(MessageOf({SectionPolar(1e5)}, 0.0),
              "A blade aspect ratio of 0 cannot be used; it must be a finite number above 0.");
}
