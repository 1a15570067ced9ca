#include "optimum/OptimumBlade.h"

#include "analysis/OperatingPoint.h"
#include "analysis/PerformanceSweep.h"
#include "analysis/TabulatedSection.h"
#include "bladefiles/Polar.h"
#include "numerics/Constants.h"
#include "propeller/PropellerCase.h"
#include "tests/support/ValidationDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A small section of two polars: at the lower Reynolds number more drag and
// its best lift-to-drag point at a smaller angle.
std::vector<Polar> TwoPolars()
{
    std::vector<Polar> polars;
    for (const double reynolds : {30000.0, 120000.0}) {
        Polar polar;
        polar.reynolds = reynolds;
        const double least = reynolds < 50000.0 ? 0.03 : 0.012;
        const double bucket = reynolds < 50000.0 ? 0.0012 : 0.0006;
        for (int alpha = -6; alpha <= 14; ++alpha) {
            const double a = alpha;
            polar.rows.push_back({a, 0.1 * (a + 3.0), least + bucket * (a - 2.0) * (a - 2.0)});
        }
        polars.push_back(polar);
    }
    return polars;
}

std::vector<Polar> ValidationPolars(const char* folder)
{
    const auto root = ValidationDir();
    if (!root)
        return {};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(*root / "polars" / folder))
        files.push_back(entry.path());
    return ReadPolars(files);
}

CPropellerCase Case(double diameter, double airspeed, double engineSpeed, double dragArea,
                    std::uint32_t blades)
{
    CPropellerCase c;
    c.m_diameter = diameter;
    c.m_airspeed = airspeed;
    c.m_engineSpeed = engineSpeed;
    c.m_dragArea = dragArea;
    c.m_numBlades = blades;
    c.Compute();
    return c;
}

void ExpectLoopCloses(const CPropellerCase& c, std::span<const Polar> polars, const std::string& label)
{
    OptimumOptions options;
    options.polars = polars;
    const OptimumBlade blade = DesignOptimumBlade(c, options);
    ASSERT_TRUE(blade.propeller.polars) << label;
    const double drag = AircraftDrag(blade.propeller, c.m_airspeed);
    EXPECT_NEAR(blade.thrust, drag, 1e-9 * drag) << label;
    const PerformancePoint analysed = Analyze(blade.propeller, c.m_airspeed, c.m_engineSpeed);
    EXPECT_TRUE(analysed.AllConverged()) << label;
    EXPECT_NEAR(analysed.thrust, drag, 0.005 * drag) << label;
    ASSERT_TRUE(analysed.efficiency) << label;
    EXPECT_NEAR(*analysed.efficiency, blade.efficiency, 0.01 * blade.efficiency) << label;
}

TEST(OptimumPolars, EachStationWorksAtItsBestLiftToDragPoint)
{
    const std::vector<Polar> polars = TwoPolars();
    OptimumOptions options;
    options.polars = polars;
    const CPropellerCase c;
    const OptimumBlade blade = DesignOptimumBlade(c, options);
    const TabulatedSection section(polars, 1.0);
    for (std::size_t i = 0; i + 1 < blade.stations.size(); ++i) {
        const OptimumStation& s = blade.stations[i];
        // The angle of attack the blade angle sets over the design's inflow.
        const double attack = s.bladeAngle - s.inflowAngle;
        const TabulatedSectionAt at(section, s.reynolds, s.mach);
        const SectionCoefficients chosen = at.At(attack);
        EXPECT_NEAR(chosen.lift, s.liftCoefficient, 1e-6) << "station " << i + 1;
        // No tabulated angle lifts better for its drag, to within the step
        // of the angle grid and the Reynolds number's last settling.
        double best = 0.0;
        for (double deg = -6.0; deg <= 14.0; deg += 0.25) {
            const SectionCoefficients other = at.At(deg * kRadiansPerDegree);
            if (other.lift > 0.0)
                best = std::max(best, other.lift / other.drag);
        }
        EXPECT_GE(chosen.lift / chosen.drag, best * 0.99) << "station " << i + 1;
    }
    // Unlike the case's section, the polars' best point is not the case's angle above zero lift.
    const OptimumBlade plain = DesignOptimumBlade(c);
    EXPECT_NE(blade.stations[5].liftCoefficient, plain.stations[5].liftCoefficient);
    ExpectLoopCloses(c, polars, "default case, two polars");
}

TEST(OptimumPolars, LoopClosesWithTheValidationPolars)
{
    const std::vector<Polar> clarkY = ValidationPolars("clark_y_Ncrit=7");
    const std::vector<Polar> naca = ValidationPolars("naca4412_Ncrit=6");
    if (clarkY.empty() || naca.empty())
        GTEST_SKIP() << kNoValidationData;
    const struct {
        double diameter, airspeed, engineSpeed, dragArea;
        std::uint32_t blades;
    } cases[] = {
        {0.17, 50.0, 400.0, 0.003, 2},
        {0.254, 20.0, 120.0, 0.02, 2},
        {0.406, 15.0, 80.0, 0.05, 2},
        {0.12, 30.0, 300.0, 0.002, 3},
    };
    for (const auto& k : cases) {
        const CPropellerCase c = Case(k.diameter, k.airspeed, k.engineSpeed, k.dragArea, k.blades);
        const std::string label = std::to_string(k.diameter) + " m at " + std::to_string(k.airspeed) + " m/s";
        ExpectLoopCloses(c, clarkY, "Clark Y, " + label);
        ExpectLoopCloses(c, naca, "NACA 4412, " + label);
    }
}

}  // namespace
