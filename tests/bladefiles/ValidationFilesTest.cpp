#include "bladefiles/BladeGeometry.h"
#include "bladefiles/MeasuredPerformance.h"
#include "bladefiles/Polar.h"
#include "tests/support/ValidationDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "numerics/Constants.h"
#include <string>
#include <utility>
#include <vector>

// The wind-tunnel folder's files, read as the analysis will read them.

namespace {

namespace fs = std::filesystem;

constexpr double kDegree = kRadiansPerDegree;

class ValidationFiles : public testing::Test {
protected:
    void SetUp() override
    {
        const std::optional<fs::path> folder = ValidationDir();
        if (!folder)
            GTEST_SKIP() << kNoValidationData;
        dir = *folder;
    }

    // The files of a folder whose names contain part, sorted.
    std::vector<fs::path> Files(const std::string& folder, const std::string& part) const
    {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir / folder))
            if (entry.path().filename().string().find(part) != std::string::npos)
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path dir;
};

// The blade angle of a station at radius r, linearly between stations.
double AngleAt(const BladeGeometry& blade, double radius)
{
    const auto& s = blade.stations;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (radius <= s[i].radius) {
            const double t = (radius - s[i - 1].radius) / (s[i].radius - s[i - 1].radius);
            return s[i - 1].bladeAngle + t * (s[i].bladeAngle - s[i - 1].bladeAngle);
        }
    return s.back().bladeAngle;
}

double ChordAt(const BladeGeometry& blade, double radius)
{
    const auto& s = blade.stations;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (radius <= s[i].radius) {
            const double t = (radius - s[i - 1].radius) / (s[i].radius - s[i - 1].radius);
            return s[i - 1].chord + t * (s[i].chord - s[i - 1].chord);
        }
    return s.back().chord;
}

TEST_F(ValidationFiles, EveryGeometryFileReadsWithItsFirstAndLastStation)
{
    struct Case {
        const char* file;
        double diameter;  // m
        std::size_t stations;
        GeometryStation first;
        GeometryStation last;
    };
    const Case cases[] = {
        {"apc_10x7sf/apcsf_10x7_geom.txt", 0.254, 18,
         {0.15 * 0.127, 0.109 * 0.127, 34.86 * kDegree}, {0.127, 0.049 * 0.127, 8.43 * kDegree}},
        {"apc_10x7sf/10x7SF-PERF.PE0", 0.254, 43,
         {0.8398 * 0.0254, 0.65 * 0.0254, 36.7926 * kDegree}, {0.127, 0.0199 * 0.0254, 12.5775 * kDegree}},
        {"apc_16x8e/16x8E-PERF.PE0", 0.4064, 38,
         {1.4 * 0.0254, 1.0256 * 0.0254, 42.2773 * kDegree}, {0.2032, 0.0157 * 0.0254, 9.0654 * kDegree}},
        {"apc_4.2x4/apcff_4.2x4_geom.txt", 0.10668, 18,
         {0.15 * 0.05334, 0.2027 * 0.05334, 38.363 * kDegree}, {0.05334, 0.009 * 0.05334, 15.732 * kDegree}},
        {"apc_4.2x4/42x4-PERF.PE0", 0.10668, 45,
         {0.5093 * 0.0254, 0.3893 * 0.0254, 43.7597 * kDegree},
         {2.0915 * 0.0254, 0.0012 * 0.0254, 13.7961 * kDegree}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const BladeGeometry blade = ReadBladeGeometry(dir / c.file, c.diameter);
        ASSERT_EQ(blade.stations.size(), c.stations);
        EXPECT_EQ(blade.tipRadius, c.diameter / 2.0);
        EXPECT_DOUBLE_EQ(blade.stations.front().radius, c.first.radius);
        EXPECT_DOUBLE_EQ(blade.stations.front().chord, c.first.chord);
        EXPECT_DOUBLE_EQ(blade.stations.front().bladeAngle, c.first.bladeAngle);
        EXPECT_DOUBLE_EQ(blade.stations.back().radius, c.last.radius);
        EXPECT_DOUBLE_EQ(blade.stations.back().chord, c.last.chord);
        EXPECT_DOUBLE_EQ(blade.stations.back().bladeAngle, c.last.bladeAngle);
    }
}

// Each maker's file names its sections: where a transition starts and ends.
TEST_F(ValidationFiles, Pe0FilesNameTheirSections)
{
    struct Case {
        const char* file;
        double diameter;  // m
        std::vector<std::pair<std::string, double>> sections;  // name, radius in inches
    };
    const Case cases[] = {
        {"apc_10x7sf/10x7SF-PERF.PE0", 0.254, {{"E63", 4.90}, {"APC12", 5.00}}},
        {"apc_16x8e/16x8E-PERF.PE0", 0.4064, {{"E63", 1.40}, {"APC12", 5.12}}},
        {"apc_4.2x4/42x4-PERF.PE0", 0.10668, {{"CLARK-Y", 1.00}, {"CLARK-Y", 2.00}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const BladeGeometry blade = ReadBladeGeometry(dir / c.file, c.diameter);
        ASSERT_EQ(blade.namedSections.size(), c.sections.size());
        for (std::size_t i = 0; i < c.sections.size(); ++i) {
            EXPECT_EQ(blade.namedSections[i].name, c.sections[i].first);
            EXPECT_EQ(blade.namedSections[i].radius, c.sections[i].second * 0.0254);
        }
    }
}

// The maker's TWIST column is the chord line's angle: it agrees with the
// angle UIUC measured on the same propeller, from 0.25 to 0.95 of the radius,
// within 4 deg at every station and 2 deg on average (the flat-bottom
// "quoted" pitch of the 4.2x4 is 2.9 deg off on average, its Prather pitch 4.8).
// Chords agree within 7 % from 0.3 to 0.9 of the radius.
TEST_F(ValidationFiles, Pe0TwistAgreesWithTheUiucBladeAngleOfTheSamePropeller)
{
    struct Case {
        const char* uiuc;
        const char* pe0;
        double diameter;
    };
    const Case cases[] = {
        {"apc_10x7sf/apcsf_10x7_geom.txt", "apc_10x7sf/10x7SF-PERF.PE0", 0.254},
        {"apc_4.2x4/apcff_4.2x4_geom.txt", "apc_4.2x4/42x4-PERF.PE0", 0.10668},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pe0);
        const BladeGeometry measured = ReadBladeGeometry(dir / c.uiuc, c.diameter);
        const BladeGeometry maker = ReadBladeGeometry(dir / c.pe0, c.diameter);
        double sum = 0.0;
        int count = 0;
        for (const GeometryStation& station : measured.stations) {
            const double fraction = station.radius / measured.tipRadius;
            if (fraction < 0.249 || fraction > 0.951)
                continue;
            SCOPED_TRACE(fraction);
            const double difference = (AngleAt(maker, station.radius) - station.bladeAngle) / kDegree;
            EXPECT_LT(std::fabs(difference), 4.0);
            sum += std::fabs(difference);
            ++count;
            if (fraction > 0.299 && fraction < 0.901) {
                EXPECT_NEAR(ChordAt(maker, station.radius) / station.chord, 1.0, 0.07);
            }
        }
        EXPECT_EQ(count, 15);
        EXPECT_LT(sum / count, 2.0);
    }
}

TEST_F(ValidationFiles, EveryPolarReadsWithTheReynoldsNumberItsNameStates)
{
    for (const char* folder : {"polars/naca4412_Ncrit=6", "polars/clark_y_Ncrit=7"}) {
        SCOPED_TRACE(folder);
        const std::vector<fs::path> files = Files(folder, "_Re");
        ASSERT_EQ(files.size(), 10u);
        std::vector<fs::path> reversed(files.rbegin(), files.rend());
        const std::vector<Polar> polars = ReadPolars(reversed);
        ASSERT_EQ(polars.size(), 10u);
        for (std::size_t i = 0; i < polars.size(); ++i) {
            const Polar& polar = polars[i];
            SCOPED_TRACE(polar.source);
            // "..._Re0.030_M0.00_N6.0.txt": the Reynolds number in millions.
            const std::string name = fs::path(polar.source).filename().string();
            const double millions = std::stod(name.substr(name.find("_Re") + 3, 5));
            EXPECT_DOUBLE_EQ(polar.reynolds, millions * 1e6);
            EXPECT_EQ(polar.source, files[i].string());  // sorted by Reynolds number
            EXPECT_EQ(polar.mach, 0.0);
            EXPECT_EQ(polar.ncrit, std::string(folder).back() == '6' ? 6.0 : 7.0);
            ASSERT_GE(polar.rows.size(), 40u);
            for (std::size_t k = 1; k < polar.rows.size(); ++k)
                EXPECT_LT(polar.rows[k - 1].alphaDeg, polar.rows[k].alphaDeg);
        }
    }
    const Polar first =
        ReadPolar(dir / "polars/naca4412_Ncrit=6" / "NACA 4412_T1_Re0.030_M0.00_N6.0.txt");
    EXPECT_EQ(first.reynolds, 30000.0);
    EXPECT_EQ(first.rows.front().alphaDeg, -15.0);
    EXPECT_EQ(first.rows.front().lift, -0.4209);
    EXPECT_EQ(first.rows.front().drag, 0.18542);
    EXPECT_EQ(first.rows.back().alphaDeg, 15.0);
    EXPECT_EQ(first.rows.back().lift, 1.0065);
    EXPECT_EQ(first.rows.back().drag, 0.15644);
}

TEST_F(ValidationFiles, EveryMeasurementReadsWithItsEngineSpeedAndPointCount)
{
    struct Case {
        const char* folder;
        std::vector<double> runRpm;
        std::size_t points;  // run and static points together
    };
    const Case cases[] = {
        {"apc_10x7sf", {3008, 4011, 3999, 5003, 5006, 6006, 6014}, 134},
        {"apc_16x8e", {4968, 5027}, 52},
        {"apc_4.2x4", {10042, 10071}, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        std::size_t points = 0;
        std::vector<double> rpm;
        for (const fs::path& file : Files(c.folder, "_")) {
            const std::string name = file.filename().string();
            if (name.find("geom") != std::string::npos || file.extension() != ".txt")
                continue;
            // The header tells the kind, as the application's "Add Measured Data" reads it.
            const MeasuredPerformance either = ReadMeasuredPerformance(file);
            EXPECT_EQ(std::holds_alternative<MeasuredStatic>(either),
                      name.find("static") != std::string::npos)
                << name;
            if (name.find("static") != std::string::npos) {
                const MeasuredStatic measured = ReadMeasuredStatic(file);
                points += measured.points.size();
                for (const MeasuredStaticPoint& point : measured.points)
                    EXPECT_GT(point.rpm, 500.0);
            } else {
                const MeasuredRun run = ReadMeasuredRun(file);
                rpm.push_back(run.rpm);
                points += run.points.size();
            }
        }
        EXPECT_EQ(rpm, c.runRpm);
        EXPECT_EQ(points, c.points);
    }
    const MeasuredRun run = ReadMeasuredRun(dir / "apc_10x7sf/apcsf_10x7_kt0829_4011.txt");
    EXPECT_EQ(run.points.front().advanceRatio, 0.144);
    EXPECT_EQ(run.points.front().thrustCoefficient, 0.1389);
    EXPECT_EQ(run.points.front().powerCoefficient, 0.0726);
    EXPECT_EQ(run.points.front().efficiency, 0.276);
    const MeasuredStatic measured = ReadMeasuredStatic(dir / "apc_10x7sf/apcsf_10x7_static_kt0827.txt");
    EXPECT_EQ(measured.points.front().rpm, 2283.0);
    EXPECT_EQ(measured.points.front().thrustCoefficient, 0.1409);
    EXPECT_EQ(measured.points.front().powerCoefficient, 0.0678);
}

}  // namespace
