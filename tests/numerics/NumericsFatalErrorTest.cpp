#include "numerics/NumericsFatalError.h"

#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {
void WriteAtExitMarker()
{
    std::fputs("at-exit ran\n", stderr);
}
}  // namespace

TEST(NumericsFatalError, WritesThreePartsBackToBackAndExitsWithStatusOne)
{
    const ChildOutcome outcome = RunInChild([] { NumericsFatalError("Bad table\n"); });
    EXPECT_TRUE(outcome.exitedNormally);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.standardError, "\nERROR\nBad table\nProgram stop\n");
}

TEST(NumericsFatalError, EndsThroughTheNormalExitPath)
{
    const ChildOutcome outcome = RunInChild([] {
        std::atexit(WriteAtExitMarker);
        NumericsFatalError("x");
    });
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.standardError, "\nERROR\nxProgram stop\nat-exit ran\n");
}
