// Every output of the optimum blade (its CSV, the blade window's stations,
// the blade to make for the template and the solid) reads one conversion of
// its stations to mm and degrees, so none of them can disagree with another.
#include "document/TavrinDoc.h"
#include "export/OptimumExports.h"
#include "numerics/Constants.h"
#include "optimum/OptimumInReportUnits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<double> Fields(const std::string& row)
{
    std::vector<double> values;
    std::stringstream fields(row);
    for (std::string field; std::getline(fields, field, ',');) {
        double value = 0.0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        EXPECT_TRUE(error == std::errc() && end == field.data() + field.size()) << field;
        values.push_back(value);
    }
    return values;
}

TEST(OptimumOutputs, EveryOutputReadsTheOneConversionOfTheStations)
{
    const struct {
        const char* what;
        double diameter;  // m
        std::uint32_t blades;
        double airspeed;  // m/s
        double engineSpeed;  // rev/s
    } kCases[] = {{"the default case", 0.17, 2, 50.0, 400.0}, {"three slow blades", 0.25, 3, 30.0, 150.0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CTavrinDoc document;
        document.m_case.m_diameter = c.diameter;
        document.m_case.m_numBlades = c.blades;
        document.m_case.m_airspeed = c.airspeed;
        document.m_case.m_engineSpeed = c.engineSpeed;
        document.Recompute();
        const OptimumBlade blade = DesignOptimumBlade(document.m_case);
        ASSERT_GT(blade.stations.size(), 10u);

        std::stringstream csv(OptimumCsv(blade));
        std::string row;
        std::getline(csv, row);  // the header
        const std::vector<BladeStationValues> plotted = OptimumBladeDistribution(blade);
        const WorkshopBlade made = OptimumWorkshopBlade(document, blade);
        ASSERT_EQ(plotted.size(), blade.stations.size());
        ASSERT_EQ(made.stations.size(), blade.stations.size());
        EXPECT_EQ(made.caseName, document.m_caseName);
        for (std::size_t i = 0; i < blade.stations.size(); ++i) {
            SCOPED_TRACE("station " + std::to_string(i + 1));
            const StationValues v = OptimumStationInReportUnits(blade.stations[i]);
            // The conversion itself: degrees of the angle whose tangent the
            // pitch gives at the radius, both in mm.
            EXPECT_NEAR(std::tan(v.bladeAngle / kDegreesPerRadian) * kTwoPi * v.radius, v.pitch,
                        1e-9 * v.pitch);
            EXPECT_TRUE(std::isnan(v.elementEfficiency));

            ASSERT_TRUE(std::getline(csv, row));
            const std::vector<double> fields = Fields(row);
            ASSERT_EQ(fields.size(), 7u);
            EXPECT_EQ(fields[0], v.radius);
            EXPECT_EQ(fields[1], v.chord);
            EXPECT_EQ(fields[2], v.bladeAngle);
            EXPECT_EQ(fields[3], v.pitch);
            EXPECT_EQ(fields[6], v.mach);

            const BladeStationValues& p = plotted[i];
            EXPECT_EQ(p.number, static_cast<int>(i) + 1);
            EXPECT_EQ(p.radius, v.radius);
            EXPECT_EQ(p.chord, v.chord);
            EXPECT_EQ(p.bladeAngle, v.bladeAngle);
            EXPECT_EQ(p.pitch, v.pitch);
            EXPECT_EQ(p.mach, v.mach);
            EXPECT_TRUE(std::isnan(p.efficiency));

            const WorkshopStation& t = made.stations[i];
            EXPECT_EQ(t.number, static_cast<int>(i) + 1);
            EXPECT_EQ(t.radius, v.radius);
            EXPECT_EQ(t.chord, v.chord);
            EXPECT_EQ(t.bladeAngle, v.bladeAngle);
            EXPECT_EQ(t.pitch, v.pitch);
            // The carving block, as for the report's blade: the chord across
            // the plane of rotation and along the axis.
            EXPECT_NEAR(std::hypot(t.planWidth, t.sideDepth), t.chord, 1e-12 * (1.0 + t.chord));
            EXPECT_GE(t.sideDepth, 0.0);
        }
        EXPECT_FALSE(std::getline(csv, row));
    }
}

}  // namespace
