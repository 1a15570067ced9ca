#include "strength/OutboardLoads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A uniform load to the tip (the last section at the tip radius, so nothing
// falls off there): the cantilever's shear q (R - r) and moment q (R - r)^2 / 2,
// inboard of the first section too.
TEST(OutboardLoads, UniformLoadGivesTheCantileversShearAndMoment)
{
    const double q = 3.0, tip = 0.1;
    const CSpanLoad load({0.02, 0.05, 0.05, 0.08, 0.1}, {q, q, q, q, q}, tip);
    for (double r : {0.005, 0.02, 0.03, 0.05, 0.09, 0.1}) {
        SCOPED_TRACE(r);
        const CSpanLoad::Outboard out = load.OutboardOf(r);
        EXPECT_NEAR(out.force, q * (tip - r), 1e-14);
        EXPECT_NEAR(out.moment, q * (tip - r) * (tip - r) / 2.0, 1e-15);
    }
}

// A linear load q = k (r - r0) on [r0, R]: shear k (R - r)(R + r - 2 r0) / 2,
// moment k (R - r)^2 (2R + r - 3 r0) / 6.
TEST(OutboardLoads, LinearLoadIsIntegratedExactlyBetweenSections)
{
    const double k = 50.0, r0 = 0.01, tip = 0.1;
    std::vector<double> radii, values;
    for (double r = r0; r < tip + 1e-12; r += 0.03) {
        radii.push_back(r);
        values.push_back(k * (r - r0));
    }
    const CSpanLoad load(radii, values, tip);
    for (double r : {0.01, 0.025, 0.07, 0.095}) {
        SCOPED_TRACE(r);
        const CSpanLoad::Outboard out = load.OutboardOf(r);
        EXPECT_NEAR(out.force, k * (tip - r) * (tip + r - 2.0 * r0) / 2.0, 1e-14);
        EXPECT_NEAR(out.moment, k * (tip - r) * (tip - r) * (2.0 * tip + r - 3.0 * r0) / 6.0, 1e-15);
    }
}

// Beyond the last section the load falls as sqrt(R - r): 2/3 of the last load
// times the distance, as the analysis integrates it, and its moment about the
// last section q L^2 (2/3 - 2/5) = 4/15 q L^2.
TEST(OutboardLoads, TipFallOffCarriesTwoThirdsOfTheLastLoad)
{
    const double q = 2.0, last = 0.08, tip = 0.1, length = tip - last;
    const CSpanLoad load({0.05, last}, {q, q}, tip);
    EXPECT_NEAR(load.OutboardOf(last).force, q * 2.0 / 3.0 * length, 1e-15);
    EXPECT_NEAR(load.OutboardOf(last).moment, q * 4.0 / 15.0 * length * length, 1e-16);
    // Halfway out: q sqrt(u / L) integrated over u from 0 to L / 2.
    const double u = length / 2.0;
    EXPECT_NEAR(load.OutboardOf(tip - u).force, q * 2.0 / 3.0 * u * std::sqrt(u / length), 1e-15);
    EXPECT_DOUBLE_EQ(load.OutboardOf(tip).force, 0.0);
    EXPECT_DOUBLE_EQ(load.OutboardOf(tip).moment, 0.0);
}

}  // namespace
