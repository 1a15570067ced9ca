#include "numerics/Constants.h"
#include "propeller/StationSweep.h"

#include "propeller/PropellerCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// One station as the report prints it.
std::string Row(const CBladeStation& s)
{
    char line[128];
    std::snprintf(line, sizeof line, "%.2f %.1f %.3f %.2f %.3f %.1f %.2f", s.m_radius * 1000.0,
                  s.m_chord * 1000.0, s.m_mach, s.m_phi * kDegreesPerRadian,
                  s.m_elementEfficiency, s.m_pitch * 1000.0, s.m_bladeAngle * kDegreesPerRadian);
    return line;
}

CPropellerCase CaseWith(double diameter, double spacing)
{
    CPropellerCase c;
    c.m_diameter = diameter;
    c.m_stationSpacing = spacing;
    c.Compute();
    return c;
}
}  // namespace

TEST(SweepStations, DefaultCaseGivesTheSixteenStationTable)
{
    const char* expected[] = {
        "10.00 59.2 0.164 64.42 0.882 143.3 66.32", "15.00 52.9 0.184 54.32 0.894 140.8 56.20",
        "20.00 46.7 0.208 46.24 0.896 140.0 48.09", "25.00 41.3 0.236 39.88 0.895 139.9 41.68",
        "30.00 36.6 0.265 34.85 0.891 140.0 36.60", "35.00 32.8 0.297 30.83 0.886 140.2 32.51",
        "40.00 29.5 0.329 27.57 0.879 140.3 29.18", "45.00 26.8 0.363 24.89 0.871 140.4 26.41",
        "50.00 24.5 0.397 22.66 0.860 140.4 24.08", "55.00 22.5 0.431 20.77 0.845 140.2 22.09",
        "60.00 20.9 0.466 19.15 0.823 139.8 20.35", "65.00 19.4 0.501 17.75 0.790 139.1 18.81",
        "70.00 18.1 0.537 16.51 0.738 138.0 17.42", "75.00 17.0 0.572 15.40 0.652 136.4 16.14",
        "80.00 16.0 0.608 14.36 0.500 133.9 14.92", "85.00 15.1 0.644 13.17 0.000 128.5 13.53",
    };
    const CPropellerCase c;
    StationTable stations;
    ASSERT_EQ(SweepStations(c, stations), 16u);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(Row(stations[i]), expected[i]) << "station " << i;
}

TEST(SweepStations, RadiiAccumulateByRepeatedAdditionCappedAtTheTip)
{
    struct Case {
        double diameter;
        double spacing;
        std::size_t stations;
    };
    const Case cases[] = {{0.17, 0.005, 16}, {0.10, 0.005, 9}, {0.07, 0.005, 7},
                          {0.17, 0.003, 28}, {0.05, 0.025, 1}, {0.21, 0.001, 100}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.diameter << " m at " << k.spacing << " m");
        const CPropellerCase c = CaseWith(k.diameter, k.spacing);
        StationTable stations;
        ASSERT_EQ(SweepStations(c, stations), k.stations);
        double r = 0.0;
        std::size_t i = 0;
        while (i < k.stations) {
            r = r + k.spacing;
            if (r > k.diameter * 0.5)
                r = k.diameter * 0.5;
            if (r > 0.005) {
                EXPECT_EQ(stations[i].m_radius, r) << "station " << i;
                ++i;
            }
        }
    }
}

TEST(SweepStations, LastStationMayFallARoundingErrorShortOfTheTip)
{
    const CPropellerCase c = CaseWith(0.10, 0.005);
    StationTable stations;
    ASSERT_EQ(SweepStations(c, stations), 9u);
    EXPECT_EQ(stations[8].m_radius, 0.049999999999999996);
}

TEST(SweepStations, ExtraRoundedUpStationRepeatsTheTip)
{
    const CPropellerCase c = CaseWith(0.07, 0.005);
    StationTable stations;
    ASSERT_EQ(SweepStations(c, stations), 7u);
    EXPECT_EQ(stations[5].m_radius, 0.035);
    EXPECT_EQ(stations[6].m_radius, 0.035);
    EXPECT_NEAR(stations[0].m_radius, 0.010, 1e-15);
}

TEST(SweepStations, BladeAngleComesFromThePitch)
{
    const CPropellerCase c = CaseWith(0.17, 0.001);
    StationTable stations;
    const std::size_t n = SweepStations(c, stations);
    for (std::size_t i = 0; i < n; ++i) {
        const CBladeStation& s = stations[i];
        EXPECT_EQ(s.m_bladeAngle, std::atan(s.m_pitch / (kTwoPi * s.m_radius))) << i;
    }
}

TEST(SweepStations, ShorterSweepLeavesLaterRecordsAlone)
{
    StationTable stations;
    ASSERT_EQ(SweepStations(CaseWith(0.17, 0.003), stations), 28u);
    const double left = stations[20].m_radius;
    ASSERT_EQ(SweepStations(CaseWith(0.17, 0.005), stations), 16u);
    EXPECT_EQ(stations[20].m_radius, left);
}

TEST(SweepStations, StopsAtTheEndOfTheTableWhenTheCountExceedsIt)
{
    for (double diameter : {0.212, 0.5}) {
        const CPropellerCase c = CaseWith(diameter, 0.001);
        ASSERT_GT(c.m_numStations, kMaxStations);
        StationTable stations;
        EXPECT_EQ(SweepStations(c, stations), kMaxStations);
        EXPECT_NEAR(stations[kMaxStations - 1].m_radius, 0.105, 1e-12)
            << "the hundredth station, 100 spacings beyond the 5 mm hub radius";
    }
}

TEST(SweepStations, TerminatesInBoundsForAnyInputWhatsoever)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double diameter;
        double spacing;
    };
    const Case cases[] = {
        {0.17, 0.0}, {0.17, nan}, {0.17, -0.005}, {0.17, inf}, {0.17, 1e-300},
        {nan, 0.005}, {inf, 0.005}, {-0.17, 0.005}, {0.0, 0.005},
        {0.010, 0.001},  // tip radius exactly 5 mm: no radius is ever above it
        {0.008, 0.005}, {0.0100000001, 1e-18}, {1e300, 1e-300},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.diameter << " m at " << k.spacing << " m");
        const CPropellerCase c = CaseWith(k.diameter, k.spacing);
        StationTable stations;
        EXPECT_LE(SweepStations(c, stations), kMaxStations);
    }
}

TEST(SweepRadii, SameWalkAsTheStationTable)
{
    const double cases[][2] = {{0.17, 0.005}, {0.17, 0.003}, {0.21, 0.001}, {0.05, 0.025},
                               {0.0111, 0.0007}, {0.3, 0.0015}, {0.5, 0.001}, {0.17, 0.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k[0] << " at " << k[1]);
        const CPropellerCase c = CaseWith(k[0], k[1]);
        StationTable stations;
        StationRadii radii;
        const std::size_t count = SweepStations(c, stations);
        ASSERT_EQ(SweepRadii(c, radii), count);
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(radii[i], stations[i].m_radius) << "station " << i;
    }
}
