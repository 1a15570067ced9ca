#include "analysis/PerformanceSweep.h"
#include "propeller/PropellerCase.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {
// FNV-1a over the bytes of every value, in a fixed order.
class BitDigest {
public:
    void Add(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i) {
            m_hash ^= (bits >> (8 * i)) & 0xffu;
            m_hash *= 1099511628211ull;
        }
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 1469598103934665603ull;
};

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}
}  // namespace

// The designed blade with the design's own section is analysed exactly as it
// always was: every figure of the default case's two standard sweeps, to the
// last bit, as recorded before the analysis learnt tabulated sections and hub
// loss. A change here changes every performance window and analyze output.
TEST(DesignAnalysis, DefaultCaseSweepsAreUnchangedToTheLastBit)
{
    const AnalysedPropeller propeller = AnalysedDesign(CPropellerCase());
    std::vector<SweepPoint> points = DesignAirspeedSweep(propeller, 31);
    const std::vector<SweepPoint> engine = DesignEngineSpeedSweep(propeller, 21);
    points.insert(points.end(), engine.begin(), engine.end());
    ASSERT_EQ(points.size(), 52u);
    ASSERT_EQ(points[0].performance.stations.size(), 16u);

    struct Pinned {
        std::size_t index;
        std::uint64_t thrust;
        std::uint64_t torque;
    };
    // Static, design point, 1.5 x design airspeed, half and 1.5 x engine speed.
    const Pinned pinned[] = {
        {0, 0x403ca6b4c525ee74ull, 0x3fdffe635f108e53ull},
        {20, 0x402b937f9ab81318ull, 0x3fd69784c1c489d2ull},
        {30, 0xc00bb2c882ebdcbaull, 0xbfb7c64c731792c4ull},
        {31, 0xc01745b600719e44ull, 0xbfc818a277f2a50eull},
        {51, 0x404d9c43a6cc33dbull, 0x3ff5a52b6026163eull},
    };
    for (const Pinned& k : pinned) {
        SCOPED_TRACE(k.index);
        EXPECT_EQ(Bits(points[k.index].performance.thrust), k.thrust);
        EXPECT_EQ(Bits(points[k.index].performance.torque), k.torque);
    }

    BitDigest digest;
    for (const SweepPoint& s : points) {
        const PerformancePoint& p = s.performance;
        for (const double v : {p.thrust, p.torque, p.power, p.efficiency.value_or(-1.0),
                               p.thrustCoefficient, p.powerCoefficient})
            digest.Add(v);
        for (const StationPerformance& st : p.stations)
            for (const double v : {st.inflowAngle, st.liftCoefficient, st.dragCoefficient,
                                   st.thrustPerSpan, st.torquePerSpan})
                digest.Add(v);
    }
    EXPECT_EQ(digest.Value(), 0x2387cad1ba3d5b5cull);
}
