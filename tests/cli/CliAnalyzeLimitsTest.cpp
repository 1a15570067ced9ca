// tavra-cli analyze at the edges of the numbers: operating points whose
// figures overflow, the one spelling of a NaN, and many points at once.
#include "tests/cli/CliFixture.h"

#include "export/NumberText.h"

#include <cmath>
#include <limits>
#include <sys/resource.h>

// Near-zero engine speeds make the coefficients and the loads overflow: the
// row says so and does not count as converged.
TEST_F(CliTest, AnalyzeMarksOverflowingPointsNotConvergedWithTheReason)
{
    for (const char* engineSpeed : {"1e-15", "1e-300"}) {
        SCOPED_TRACE(engineSpeed);
        const CliOutcome outcome = Run({"analyze", "--engine-speed", engineSpeed});
        EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
        const std::vector<std::string> lines = SplitLines(outcome.out);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[1].find("inf,"), std::string::npos) << lines[1];
        EXPECT_NE(lines[1].find(",0,"), std::string::npos) << "not converged: " << lines[1];
        EXPECT_TRUE(lines[1].ends_with("the figures overflow at this operating point (they are not finite numbers)"))
            << lines[1];
    }
    const CliOutcome ordinary = Run({"analyze", "--engine-speed", "400"});
    EXPECT_EQ(ordinary.out.find("overflow"), std::string::npos);
}

// Every CSV writes a NaN as "nan", whatever its sign bit.
TEST(NumberText, NonFiniteValuesHaveOneSpelling)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ShortestText(nan), "nan");
    EXPECT_EQ(ShortestText(-nan), "nan");
    EXPECT_EQ(ShortestText(std::copysign(nan, -1.0)), "nan");
    EXPECT_EQ(ShortestText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(ShortestText(-std::numeric_limits<double>::infinity()), "-inf");
}

// The rows are written as they are made: 200,000 points take no more memory
// than a few; holding them all took about 1.7 kB a point.
TEST_F(CliTest, AnalyzeStreamsItsRows)
{
    const CliOutcome outcome = Run({"analyze", "--speed", "0:99.9995:0.0005", "--engine-speed", "400"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_EQ(SplitLines(outcome.out).size(), 200001u);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the peak says nothing here";
#endif
    rusage children{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &children), 0);
    EXPECT_LT(children.ru_maxrss, 100 * 1024) << "kB at the peak of the largest tavra-cli run";
}
