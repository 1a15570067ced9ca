#include "propeller/CaseComputability.h"

#include "propeller/PropellerCase.h"

#include <gtest/gtest.h>

#include <limits>

TEST(WhyNotComputable, AcceptsEveryCaseTheSweepCanFill)
{
    const double accepted[][2] = {{0.17, 0.005}, {0.21, 0.001}, {0.05, 0.025}, {0.5, 0.025},
                                  {0.011, 0.005}, {0.0100001, 1e-6}};
    for (const auto& k : accepted)
        EXPECT_EQ(WhyNotComputable(k[0], k[1]), std::nullopt) << k[0] << " at " << k[1];
    EXPECT_EQ(WhyNotComputable(CPropellerCase()), std::nullopt);
}

TEST(WhyNotComputable, NamesTheReasonInOneSentence)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double diameter;
        double spacing;
        const char* reason;
    };
    const Case cases[] = {
        {0.17, nan, "The station spacing is not a finite number."},
        {0.17, inf, "The station spacing is not a finite number."},
        {0.17, 0.0, "The station spacing of 0 mm is too small; it must be at least 0.001 mm."},
        {0.17, -0.005,
         "The station spacing of -5 mm is too small; it must be at least 0.001 mm."},
        {0.17, 1e-9,
         "The station spacing of 1e-06 mm is too small; it must be at least 0.001 mm."},
        {nan, 0.005, "The diameter is not a finite number."},
        {-inf, 0.005, "The diameter is not a finite number."},
        {0.01, 0.005, "The diameter of 10 mm is too small; it must be more than 10 mm."},
        {0.0, 0.005, "The diameter of 0 mm is too small; it must be more than 10 mm."},
        {0.212, 0.001,
         "A diameter of 212 mm at a station spacing of 1 mm needs 101 blade stations; "
         "at most 100 are possible."},
        {0.5, 0.001,
         "A diameter of 500 mm at a station spacing of 1 mm needs 245 blade stations; "
         "at most 100 are possible."},
        {1e300, 0.005,
         "A diameter of 1e+303 mm at a station spacing of 5 mm needs 1e+302 blade stations; "
         "at most 100 are possible."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.diameter << " at " << k.spacing);
        EXPECT_EQ(WhyNotComputable(k.diameter, k.spacing).value_or("accepted"), k.reason);
    }
}
