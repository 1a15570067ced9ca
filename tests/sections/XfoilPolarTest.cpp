// Section polars computed with XFOIL: the physics of a known section, the
// cache, and a machine without XFOIL. Skips where xfoil is not installed.
#include "sections/SectionPolars.h"
#include "sections/XfoilRun.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/TempDir.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

double LiftAt(const Polar& polar, double alpha)
{
    const auto row = std::find_if(polar.rows.begin(), polar.rows.end(),
                                  [&](const PolarRow& r) { return std::fabs(r.alphaDeg - alpha) < 1e-6; });
    return row == polar.rows.end() ? std::nan("") : row->lift;
}

// NACA 0012 at Re 1,000,000, Ncrit 9: XFOIL's classic case. Symmetric, so
// its lift changes sign with the angle; about 0.11 a degree; a least drag
// of about 0.0054. Computed once, then read from the cache.
TEST(XfoilPolar, ComputesASymmetricSectionAndKeepsIt)
{
    if (XfoilProgram().empty())
        GTEST_SKIP() << "xfoil is not installed (Debian's package xfoil)";
    TempDir cache;
    const ScopedEnvironment where("TAVRA_POLAR_CACHE", cache.Path().string());
    const SectionChoice naca0012{NacaFourDigit{0, 0, 12}, std::nullopt};
    const SectionPolar computed = PolarOfSection(naca0012, {1e6, 0.0, 9.0});
    EXPECT_EQ(computed.origin, PolarOrigin::Computed);
    const Polar& polar = computed.polar;
    EXPECT_EQ(polar.reynolds, 1e6);
    EXPECT_EQ(polar.ncrit, 9.0);
    EXPECT_GE(polar.rows.size(), 55u);
    EXPECT_GE(static_cast<int>(polar.rows.size()) + computed.unconverged, 61);
    for (double alpha : {2.0, 4.0, 8.0})
        EXPECT_NEAR(LiftAt(polar, alpha), -LiftAt(polar, -alpha), 0.01) << alpha;
    EXPECT_NEAR(LiftAt(polar, 4.0), 0.44, 0.04);
    double leastDrag = 1.0;
    for (const PolarRow& row : polar.rows)
        leastDrag = std::min(leastDrag, row.drag);
    EXPECT_NEAR(leastDrag, 0.0054, 0.0008);

    const SectionPolar again = PolarOfSection(naca0012, {1e6, 0.0, 9.0});
    EXPECT_EQ(again.origin, PolarOrigin::Cache);
    EXPECT_EQ(again.file, computed.file);
    ASSERT_EQ(again.polar.rows.size(), polar.rows.size());
    // Another thickness is another section.
    const SectionPolar thinner = PolarOfSection({NacaFourDigit{0, 0, 12}, 0.10}, {1e6, 0.0, 9.0});
    EXPECT_EQ(thinner.origin, PolarOrigin::Computed);
    EXPECT_NE(thinner.file, computed.file);
}

TEST(XfoilPolar, SaysWhatIsMissingWithoutXfoil)
{
    TempDir cache;
    const ScopedEnvironment where("TAVRA_POLAR_CACHE", cache.Path().string());
    const ScopedEnvironment path("PATH", cache.Path().string());
    const ScopedEnvironment program("TAVRA_XFOIL", "");
    EXPECT_THROW_MSG(PolarOfSection({NacaFourDigit{}, std::nullopt}, {5e4, 0.0, 9.0}), Refusal,
                     "computing polars needs XFOIL (Debian's package xfoil), which is not on the "
                     "PATH; install it, or give the section's polars as files.");
}

TEST(XfoilPolar, WarnsOfAThinPolar)
{
    SectionPolar polar;
    polar.polar.reynolds = 30000;
    polar.polar.rows.resize(kThinPolarRows - 1);
    EXPECT_EQ(ThinPolarWarning("E63", polar),
              "E63, Re 30000: only 19 angles converged; its polar is thin and its stall "
              "uncertain.");
    polar.polar.rows.resize(kThinPolarRows);
    EXPECT_EQ(ThinPolarWarning("E63", polar), "");
}

}  // namespace
