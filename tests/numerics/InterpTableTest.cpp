#include "numerics/InterpTable.h"

#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kX[] = {0.0, 4.0, 8.0};
const double kY[] = {10.0, 20.0, 40.0};
const double kProbes[] = {-2.0, 0.0, 2.0, 4.0, 6.0, 8.0, 10.0};

struct PolicyCase {
    std::int32_t policy;
    std::vector<double> expected;  // at each of kProbes
    double atNaN;                  // NaN means "not a number expected"
};

}  // namespace

TEST(CInterpTable, EveryEndPolicyInsideAndOutsideTheRange)
{
    const double nan = std::nan("");
    const PolicyCase cases[] = {
        {4, {5, 10, 15, 20, 30, 40, 50}, nan},
        {5, {5, 10, 15, 20, 30, 40, 50}, nan},   // "4 or above"
        {3, {0, 10, 15, 20, 30, 40, 0}, 0.0},
        {2, {10, 10, 15, 20, 30, 40, 40}, 10.0},
        {0, {10, 10, 15, 20, 30, 40, 40}, 10.0},
        {-7, {10, 10, 15, 20, 30, 40, 40}, 10.0},
        {1, {10, 10, 10, 10, 20, 20, 40}, 10.0},  // step; x[k] takes y[k-1]
    };
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "EndPolicy " << c.policy);
        const CInterpTable table(3, kX, kY, c.policy);
        EXPECT_EQ(table.EndPolicy(), c.policy);
        for (std::size_t k = 0; k < std::size(kProbes); ++k)
            EXPECT_EQ(table.ValueAt(kProbes[k]), c.expected[k]) << "at x = " << kProbes[k];
        const double atNaN = table.ValueAt(nan);
        if (std::isnan(c.atNaN))
            EXPECT_TRUE(std::isnan(atNaN));
        else
            EXPECT_EQ(atNaN, c.atNaN);
    }
}

TEST(CInterpTable, IntervalPutsInteriorAbscissaeOnTheLeft)
{
    const CInterpTable table(3, kX, kY, 4);
    EXPECT_EQ(table.Interval(4.0), 0);
    EXPECT_EQ(table.Interval(8.0), 1);
    EXPECT_EQ(table.Interval(4.0000001), 1);
    EXPECT_EQ(table.Interval(-50.0), 0);
    EXPECT_EQ(table.Interval(50.0), 1);
}

TEST(CInterpTable, KeepsItsOwnCopyOfTheOrdinates)
{
    double y[] = {10.0, 20.0, 40.0};
    const CInterpTable table(3, kX, y, 4);
    y[1] = -1000.0;
    EXPECT_EQ(table.ValueAt(4.0), 20.0);
}

TEST(CInterpTable, RepeatedAbscissaStopsTheProcess)
{
    const ChildOutcome outcome = RunInChild([] {
        const double x[] = {0.0, 4.0, 4.0};
        const CInterpTable table(3, x, kY, 4);
    });
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.standardError,
              "\nERROR\nNon monotone--increasing OrdDvec class memberProgram stop\n");
}
