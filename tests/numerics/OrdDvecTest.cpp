#include "numerics/OrdDvec.h"

#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct LocateCase {
    double value;
    std::int32_t index;
    double fraction;
};

const double kAbscissae[] = {0.0, 4.0, 8.0};

}  // namespace

TEST(OrdDvec, StoresDifferences)
{
    const double x[] = {1.0, 1.5, 4.0, 10.0};
    const OrdDvec v(4, x);
    ASSERT_EQ(v.Differences().Size(), 3);
    EXPECT_EQ(v.Differences().At(0), 0.5);
    EXPECT_EQ(v.Differences().At(1), 2.5);
    EXPECT_EQ(v.Differences().At(2), 6.0);
}

TEST(OrdDvec, LocateBisectsStrictlyAndExtrapolatesFractions)
{
    const OrdDvec v(3, kAbscissae);
    const LocateCase cases[] = {
        {4.0, 0, 1.0},    // interior abscissa belongs to the interval on its left
        {0.0, 0, 0.0},  {8.0, 1, 1.0},   {6.0, 1, 0.5},
        {10.0, 1, 1.5},   // above: last interval, fraction > 1
        {-2.0, 0, -0.5},  // below: first interval, fraction < 0
        {3.999, 0, 0.99975},
    };
    for (const LocateCase& c : cases) {
        SCOPED_TRACE(c.value);
        double fraction = -99.0;
        EXPECT_EQ(v.Locate(c.value, fraction), c.index);
        EXPECT_DOUBLE_EQ(fraction, c.fraction);
    }
}

TEST(OrdDvec, LocateDividesByTheStoredDifference)
{
    // 0.1 + 0.2 differs from 0.3, so the difference is not a round number; the
    // fraction must be (v - x[lo]) / d[lo] with that stored d.
    const double x[] = {0.1, 0.3, 0.7};
    const OrdDvec v(3, x);
    double fraction = 0.0;
    ASSERT_EQ(v.Locate(0.25, fraction), 0);
    EXPECT_EQ(fraction, (0.25 - 0.1) / (0.3 - 0.1));
}

TEST(OrdDvec, LocateOnManyAbscissaeFindsEveryInterval)
{
    std::vector<double> x;
    for (int i = 0; i < 39; ++i)
        x.push_back(i * i * 0.5);
    const OrdDvec v(static_cast<std::int32_t>(x.size()), x.data());
    for (std::int32_t k = 0; k + 1 < v.Size(); ++k) {
        const double mid = (x[static_cast<std::size_t>(k)] + x[static_cast<std::size_t>(k) + 1]) / 2;
        double fraction = 0.0;
        EXPECT_EQ(v.Locate(mid, fraction), k);
        EXPECT_DOUBLE_EQ(fraction, 0.5);
    }
}

TEST(OrdDvec, TwoAbscissaeAlwaysGiveIntervalZero)
{
    const double x[] = {2.0, 3.0};
    const OrdDvec v(2, x);
    for (double value : {-100.0, 2.0, 2.5, 3.0, 100.0}) {
        double fraction = 0.0;
        EXPECT_EQ(v.Locate(value, fraction), 0) << value;
        EXPECT_EQ(fraction, value - 2.0);
    }
}

TEST(OrdDvec, LocateOfNotANumberGivesIndexZeroAndNaN)
{
    const OrdDvec v(3, kAbscissae);
    double fraction = 0.0;
    EXPECT_EQ(v.Locate(std::nan(""), fraction), 0);
    EXPECT_TRUE(std::isnan(fraction));
}

TEST(OrdDvec, NullPointerGivesZerosWithoutStopping)
{
    const OrdDvec v(3, nullptr);
    EXPECT_EQ(v.At(0), 0.0);
    EXPECT_EQ(v.At(2), 0.0);
    EXPECT_EQ(v.Differences().Size(), 2);
    EXPECT_EQ(v.Differences().At(1), 0.0);
}

TEST(OrdDvec, NonIncreasingAbscissaeStopTheProcessWithTheExactMessage)
{
    const std::vector<std::vector<double>> bad = {
        {0.0, 1.0, 1.0, 2.0},  // equal neighbours
        {0.0, 2.0, 1.0},       // decreasing
        {0.0, std::nan(""), 2.0},
    };
    for (const auto& x : bad) {
        const ChildOutcome outcome = RunInChild([&x] {
            const OrdDvec v(static_cast<std::int32_t>(x.size()), x.data());
        });
        EXPECT_TRUE(outcome.exitedNormally);
        EXPECT_EQ(outcome.exitStatus, 1);
        EXPECT_EQ(outcome.standardError,
                  "\nERROR\nNon monotone--increasing OrdDvec class memberProgram stop\n");
    }
}
