#include "propeller/StationCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(RequiredStationCount, IsADefinedFigureForHostileInputs)
{
    EXPECT_EQ(RequiredStationCount(0.17, 0.005), 16.0);
    EXPECT_EQ(RequiredStationCount(0.008, 0.005), 0.0);    // 1 - 1
    EXPECT_EQ(RequiredStationCount(0.008, 0.001), -1.0);   // 4 - 5: below zero
    EXPECT_TRUE(std::isnan(RequiredStationCount(0.17, 0.0)));
    EXPECT_TRUE(std::isnan(RequiredStationCount(std::nan(""), 0.005)));
}

TEST(StationCountAsStored, SaturatesInsteadOfWrapping)
{
    const std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(StationCountAsStored(16.0), 16u);
    EXPECT_EQ(StationCountAsStored(0.0), 0u);
    EXPECT_EQ(StationCountAsStored(-1.0), 0u);
    EXPECT_EQ(StationCountAsStored(std::nan("")), 0u);
    EXPECT_EQ(StationCountAsStored(4294967295.0), largest);
    EXPECT_EQ(StationCountAsStored(1e300), largest);
    EXPECT_EQ(StationCountAsStored(std::numeric_limits<double>::infinity()), largest);
}
