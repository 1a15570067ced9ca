#include "analysis/SectionModel.h"
#include "numerics/Constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double kDegree = kPi / 180.0;

SectionModel Section(double maxLift = kDefaultMaxLiftCoefficient)
{
    SectionModel s;
    s.zeroLiftAoa = -5.0 * kDegree;
    s.dragLiftRatio = 0.03;
    s.maxLiftCoefficient = maxLift;
    return s;
}
}  // namespace

// At the design's angle (effective angle x beta above zero lift) the section
// gives the design's lift coefficient 2 pi x effective angle, whatever beta.
TEST(SectionModel, BelowTheStallGivesTheDesignsLiftAndDragToLift)
{
    struct Case {
        double effectiveAoaDegrees;
        double compressibility;
    };
    const Case cases[] = {{7.0, 1.0}, {7.0, 0.77}, {7.0, 0.3}, {-5.0, 0.9}, {10.0, 2.4},
                          {3.0, 0.001}, {0.5, 1.0}};
    const SectionModel section = Section();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.effectiveAoaDegrees << " deg, beta " << k.compressibility);
        const double effective = k.effectiveAoaDegrees * kDegree;
        const SectionCoefficients c = SectionCoefficientsAt(
            section, effective * k.compressibility + section.zeroLiftAoa, k.compressibility);
        EXPECT_NEAR(c.lift, 2.0 * kPi * effective, 1e-12);
        EXPECT_NEAR(c.drag, 0.03 * std::fabs(c.lift), 1e-14);
    }
}

TEST(SectionModel, NoLiftAndNoDragAtTheZeroLiftAngleOnEveryTurn)
{
    const SectionModel section = Section();
    for (double turns : {-2.0, -1.0, 0.0, 1.0, 3.0}) {
        SCOPED_TRACE(turns);
        const SectionCoefficients c =
            SectionCoefficientsAt(section, section.zeroLiftAoa + turns * 2.0 * kPi, 0.8);
        EXPECT_NEAR(c.lift, 0.0, 1e-12);
        EXPECT_NEAR(c.drag, 0.0, 1e-13);
    }
}

// The lift stops at the limit, the user's or the default, and past the stall
// the drag climbs toward the flat plate's 2 at 90 degrees, where the lift is gone.
TEST(SectionModel, LiftIsLimitedAndDragRisesTowardTheFlatPlate)
{
    for (double maxLift : {kDefaultMaxLiftCoefficient, 0.8, 1.6}) {
        SCOPED_TRACE(maxLift);
        const SectionModel section = Section(maxLift);
        const double stall = maxLift / (2.0 * kPi);  // beta 1
        const auto at = [&](double above) {
            return SectionCoefficientsAt(section, section.zeroLiftAoa + above, 1.0);
        };
        EXPECT_NEAR(at(stall).lift, maxLift, 1e-12);
        EXPECT_NEAR(at(stall).drag, 0.03 * maxLift, 1e-12);
        EXPECT_EQ(at(30.0 * kDegree).lift, maxLift);
        EXPECT_EQ(at(-30.0 * kDegree).lift, -maxLift);
        EXPECT_GT(at(30.0 * kDegree).drag, 0.4);
        EXPECT_NEAR(at(90.0 * kDegree).lift, 0.0, 1e-12);
        EXPECT_NEAR(at(90.0 * kDegree).drag, 2.0, 0.15);
        EXPECT_NEAR(at(-90.0 * kDegree).drag, 2.0, 0.15);
        for (double degrees = -180.0; degrees <= 180.0; degrees += 0.25) {
            const SectionCoefficients c = at(degrees * kDegree);
            ASSERT_LE(std::fabs(c.lift), maxLift) << degrees;
            ASSERT_GE(c.drag, 0.0) << degrees;
            ASSERT_LE(c.drag, 2.0 + 0.03 * maxLift) << degrees;
        }
    }
}

// The solver brackets a sign change; a jump in the polar would let it settle
// on a step instead of a root. No step anywhere, for slopes up to the steepest
// the compressibility factor allows.
TEST(SectionModel, CoefficientsAreContinuousInTheAngle)
{
    for (double beta : {1e-3, 0.4, 1.0, 2.6}) {
        for (double maxLift : {0.5, kDefaultMaxLiftCoefficient, 3.0}) {
            SCOPED_TRACE(testing::Message() << "beta " << beta << ", limit " << maxLift);
            const SectionModel section = Section(maxLift);
            const double step = 2e-5;
            const double steepest = std::max(2.0 * kPi / beta, 2.0 * maxLift);
            double angle = -3.3;
            SectionCoefficients before = SectionCoefficientsAt(section, angle, beta);
            int worst = 0;
            for (; angle < 3.3; angle += step) {
                const SectionCoefficients after =
                    SectionCoefficientsAt(section, angle + step, beta);
                if (std::fabs(after.lift - before.lift) > 1.01 * steepest * step ||
                    std::fabs(after.drag - before.drag) > (2.1 + 0.03 * steepest) * step)
                    ++worst;
                before = after;
            }
            EXPECT_EQ(worst, 0);
        }
    }
}
