#include "numerics/Vec.h"

#include <gtest/gtest.h>

TEST(CVec, CopiesInitialValuesOrZeroesWithoutThem)
{
    const double values[] = {1.5, -2.0, 3.25};
    CVec filled(3, values);
    ASSERT_EQ(filled.Size(), 3);
    EXPECT_EQ(filled.At(0), 1.5);
    EXPECT_EQ(filled.At(1), -2.0);
    EXPECT_EQ(filled.At(2), 3.25);
    EXPECT_NE(filled.Data(), values) << "the vector must own a copy";

    const CVec zeros(4, nullptr);
    ASSERT_EQ(zeros.Size(), 4);
    for (std::int32_t i = 0; i < zeros.Size(); ++i)
        EXPECT_EQ(zeros.At(i), 0.0);

    filled.Zero();
    EXPECT_EQ(filled.Size(), 3);
    for (std::int32_t i = 0; i < filled.Size(); ++i)
        EXPECT_EQ(filled.At(i), 0.0);
}

TEST(CVec, CopyIsDeep)
{
    const double values[] = {1.0, 2.0};
    CVec original(2, values);
    CVec copy = original;
    copy.At(0) = 9.0;
    EXPECT_EQ(original.At(0), 1.0);
}
