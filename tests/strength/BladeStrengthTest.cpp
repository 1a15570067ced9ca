#include "strength/BladeStrength.h"

#include "analysis/AnalysedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "propeller/PropellerCase.h"
#include "sections/SectionOutline.h"
#include "strength/OutboardLoads.h"
#include "tests/support/ExpectThrowMessage.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

std::vector<SectionPoint> Plate(double thickness)
{
    const double h = 0.5 * thickness;
    return {{1.0, h}, {0.0, h}, {0.0, -h}, {1.0, -h}};
}

// A point without aerodynamic load at the engine speed (rev/s).
PerformancePoint Unloaded(double engineSpeed)
{
    PerformancePoint point;
    point.engineSpeed = engineSpeed;
    return point;
}

// A point whose thrust and torque per span (all blades together) are the same
// at every station, to the tip.
PerformancePoint UniformlyLoaded(double engineSpeed, double thrustPerSpan, double torquePerSpan,
                                 const std::vector<double>& radii)
{
    PerformancePoint point = Unloaded(engineSpeed);
    for (double r : radii) {
        StationPerformance s;
        s.radius = r;
        s.thrustPerSpan = thrustPerSpan;
        s.torquePerSpan = torquePerSpan * r;  // so that the tangential force is uniform
        point.stations.push_back(s);
    }
    return point;
}

StrengthBlade ConstantPlateBlade(double chord, double thickness, double bladeAngle, double tip)
{
    StrengthBlade blade;
    blade.tipRadius = tip;
    blade.blades = 2;
    const SectionProperties plate = PropertiesOfOutline(Plate(thickness / chord));
    for (double r = 0.01; r < tip + 1e-12; r += 0.01)
        blade.stations.push_back({r, chord, bladeAngle, plate});
    return blade;
}

const Material kPla = MaterialNamed("PLA");

// Centrifugal stress of a blade of constant section: rho omega^2 (R^2 - r^2) / 2.
TEST(BladeStrength, ConstantSectionMeetsTheClosedFormOfCentrifugalStress)
{
    const double tip = 0.085, n = 400.0;
    const StrengthBlade blade = ConstantPlateBlade(0.02, 0.002, 0.4, tip);
    const BladeStrength strength = StrengthAt(blade, Unloaded(n), kPla);
    const double omega = 2.0 * kPi * n;
    ASSERT_EQ(strength.stations.size(), blade.stations.size());
    for (const StationStrength& s : strength.stations) {
        SCOPED_TRACE(s.radius);
        const double expected = kPla.density * omega * omega * (tip * tip - s.radius * s.radius) / 2.0;
        EXPECT_NEAR(s.centrifugalStress, expected, 1e-12 * expected + 1e-6);
        EXPECT_NEAR(s.centrifugalForce, expected * s.area, 1e-9);
        EXPECT_DOUBLE_EQ(s.bendingStress, 0.0);
        EXPECT_DOUBLE_EQ(s.stress, s.centrifugalStress);
    }
    // The root is where it is largest.
    EXPECT_EQ(strength.leastSafetyRadius, 0.01);
    const double rootStress = kPla.density * omega * omega * (tip * tip - 0.0001) / 2.0;
    EXPECT_NEAR(strength.leastSafetyFactor, kPla.tensileStrength / rootStress, 1e-9);
}

// A uniform load on a plate blade: the moment q (R - r)^2 / 2 on one blade,
// carried flapwise or edgewise as the blade angle turns the plate, with the
// plate's section moduli c t^2 / 6 (flapwise) and t c^2 / 6 (edgewise).
struct BendingCase {
    const char* what;
    double bladeAngle;  // rad
    double thrust;      // N/m per span, all blades
    double tangential;  // N/m per span, all blades
    bool flapwise;      // the moment bends the plate about its chord
};

// Each case is listed by what it loads, not by its bytes (their padding
// would give the case another name in every build).
void PrintTo(const BendingCase& c, std::ostream* out) { *out << c.what; }

class PlateBending : public ::testing::TestWithParam<BendingCase> {};

TEST_P(PlateBending, UniformLoadGivesTheCantileversStressAtTheFibres)
{
    const BendingCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const double chord = 0.02, t = 0.002, tip = 0.08, n = 100.0;
    const StrengthBlade blade = ConstantPlateBlade(chord, t, c.bladeAngle, tip);
    std::vector<double> radii;
    for (const StrengthStation& s : blade.stations)
        radii.push_back(s.radius);
    const PerformancePoint point = UniformlyLoaded(n, c.thrust, c.tangential, radii);
    const BladeStrength strength = StrengthAt(blade, point, kPla);
    const double q = std::hypot(c.thrust, c.tangential) / blade.blades;
    const double modulus = c.flapwise ? chord * t * t / 6.0 : t * chord * chord / 6.0;
    for (const StationStrength& s : strength.stations) {
        SCOPED_TRACE(s.radius);
        const double moment = q * (tip - s.radius) * (tip - s.radius) / 2.0;
        EXPECT_NEAR(std::fabs(s.bendingStress), moment / modulus, 1e-9 * moment / modulus + 1e-6);
        EXPECT_NEAR(std::fabs(c.flapwise ? s.flapwiseMoment : s.edgewiseMoment), moment, 1e-12);
        EXPECT_NEAR(c.flapwise ? s.edgewiseMoment : s.flapwiseMoment, 0.0, 1e-12);
        // The fibre in tension is the worst, centrifugal tension adding to it.
        if (s.radius < tip) {
            EXPECT_GT(s.bendingStress, 0.0);
        }
        EXPECT_DOUBLE_EQ(s.stress, s.centrifugalStress + s.bendingStress);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loads, PlateBending,
    ::testing::Values(BendingCase{"thrust on a flat blade", 0.0, 40.0, 0.0, true},
                      BendingCase{"thrust on a blade edge on", kPi / 2.0, 40.0, 0.0, false},
                      BendingCase{"drag on a flat blade", 0.0, 0.0, 30.0, false},
                      BendingCase{"drag on a blade edge on", kPi / 2.0, 0.0, 30.0, true},
                      // The resultant of thrust and drag square to the plate.
                      BendingCase{"thrust and drag across a turned blade", std::atan2(3.0, 4.0),
                                  40.0, 30.0, true}));

// A plate blade under a uniform load bends as the cantilever's closed form,
// q L^4 / (8 E I), clamped at its first station: forward under thrust,
// against the rotation under drag, each on its own stiffness.
TEST(BladeStrength, UniformLoadDeflectsTheTipAsTheCantilever)
{
    const double chord = 0.02, t = 0.002, tip = 0.08, root = 0.01;
    StrengthBlade blade = ConstantPlateBlade(chord, t, 0.0, tip);
    blade.stations.clear();
    const SectionProperties plate = PropertiesOfOutline(Plate(t / chord));
    std::vector<double> radii;
    for (int i = 0; i <= 140; ++i) {
        const double r = root + (tip - root) * i / 140.0;
        blade.stations.push_back({r, chord, 0.0, plate});
        radii.push_back(r);
    }
    const double q = 10.0;  // N/m on each of the two blades
    const double length = tip - root;
    const double flapwise = chord * t * t * t / 12.0, edgewise = t * chord * chord * chord / 12.0;
    const double modulus = kPla.modulus;

    const BladeStrength thrust =
        StrengthAt(blade, UniformlyLoaded(50.0, 2.0 * q, 0.0, radii), kPla);
    const double forward = q * length * length * length * length / (8.0 * modulus * flapwise);
    EXPECT_NEAR(thrust.tipAxialDeflection, forward, 1e-3 * forward);
    EXPECT_NEAR(thrust.tipTangentialDeflection, 0.0, 1e-9 * forward);
    EXPECT_DOUBLE_EQ(thrust.stations.front().axialDeflection, 0.0);

    const BladeStrength drag = StrengthAt(blade, UniformlyLoaded(50.0, 0.0, 2.0 * q, radii), kPla);
    const double back = q * length * length * length * length / (8.0 * modulus * edgewise);
    EXPECT_NEAR(drag.tipTangentialDeflection, -back, 1e-3 * back);
    EXPECT_NEAR(drag.tipAxialDeflection, 0.0, 1e-9 * back);
}

// A plate at 45 degrees without aerodynamic load: the centrifugal twisting
// moment rho omega^2 (Iu - Iv) / 2 per span turns it towards the plane of
// rotation, winding up tau L^2 / (2 G J) at the tip.
TEST(BladeStrength, CentrifugalTwistingMomentFlattensTheBlade)
{
    const double chord = 0.02, t = 0.002, tip = 0.08, root = 0.01, n = 300.0;
    const StrengthBlade blade = ConstantPlateBlade(chord, t, kPi / 4.0, tip);
    const BladeStrength strength = StrengthAt(blade, Unloaded(n), kPla);
    const double omega = 2.0 * kPi * n;
    const double iu = t * chord * chord * chord / 12.0, iv = chord * t * t * t / 12.0;
    const double perSpan = kPla.density * omega * omega * (iu - iv) / 2.0;
    const double area = chord * t;
    const double torsion = area * area * area * area / (4.0 * kPi * kPi * (iu + iv));
    const double shear = kPla.modulus / (2.0 * 1.35);
    const double length = tip - root;
    const double expected = -perSpan * length * length / (2.0 * shear * torsion);
    EXPECT_NEAR(strength.tipTwist, expected, 1e-9 * std::fabs(expected));
    EXPECT_LT(strength.stations[3].twist, 0.0);
}

// The designed blade of the default case, NACA 4412 tapering from 12 % to 8 %.
StrengthBlade DefaultCaseBlade(const AnalysedPropeller& propeller)
{
    StrengthBlade blade;
    blade.tipRadius = propeller.diameter / 2.0;
    blade.blades = propeller.numBlades;
    const double first = propeller.sections.front().radius;
    for (const BladeSection& s : propeller.sections) {
        const double w = (s.radius - first) / (blade.tipRadius - first);
        const std::vector<SectionPoint> outline =
            SectionOutline(NacaFourDigit{}, 0.12 + w * (0.08 - 0.12));
        blade.stations.push_back({s.radius, s.chord, s.bladeAngle, PropertiesOfOutline(outline)});
    }
    return blade;
}

// The shear the blades carry at the hub is the thrust the analysis integrated.
TEST(BladeStrength, ShearAtTheHubIsTheAnalysedThrust)
{
    const AnalysedPropeller propeller = AnalysedDesign(CPropellerCase{});
    for (double airspeed : {0.0, 50.0}) {
        SCOPED_TRACE(airspeed);
        const PerformancePoint point = Analyze(propeller, airspeed, propeller.designEngineSpeed);
        const BladeSpanLoads loads = SpanLoadsOf(point, propeller.numBlades, propeller.diameter / 2.0);
        EXPECT_NEAR(loads.thrust.OutboardOf(propeller.hubRadius).force * propeller.numBlades,
                    point.thrust, 1e-12 * point.thrust);
    }
}

// At a fixed advance ratio every load grows as the engine speed squared: the
// stresses at twice the speed are four times as large, but for the change of
// the sections' coefficients with Mach number, and the breaking speed is the
// same.
TEST(BladeStrength, StressGrowsAsEngineSpeedSquaredAtFixedAdvanceRatio)
{
    const AnalysedPropeller propeller = AnalysedDesign(CPropellerCase{});
    const StrengthBlade blade = DefaultCaseBlade(propeller);
    for (double airspeed : {0.0, 25.0}) {
        SCOPED_TRACE(airspeed);
        const double n = 100.0;
        const BladeStrength slow = StrengthAt(blade, Analyze(propeller, airspeed, n), kPla);
        const BladeStrength fast =
            StrengthAt(blade, Analyze(propeller, 1.2 * airspeed, 1.2 * n), kPla);
        for (std::size_t i = 0; i < slow.stations.size(); ++i) {
            EXPECT_NEAR(fast.stations[i].centrifugalStress, 1.44 * slow.stations[i].centrifugalStress,
                        1e-12 * fast.stations[i].centrifugalStress);
            EXPECT_NEAR(fast.stations[i].stress, 1.44 * slow.stations[i].stress,
                        0.02 * std::fabs(fast.stations[i].stress));
        }
        EXPECT_NEAR(fast.breakingEngineSpeed, slow.breakingEngineSpeed, 0.01 * slow.breakingEngineSpeed);
        EXPECT_NEAR(fast.leastSafetyFactor * 1.44, slow.leastSafetyFactor, 0.02 * slow.leastSafetyFactor);
    }
}

// Loads that scale exactly as the square of the engine speed (thrust and
// torque per span times four at twice the speed) give a quarter of the safety
// factor and the same breaking speed, to rounding.
TEST(BladeStrength, BreakingSpeedIsWhereTheLeastSafetyFactorReachesOne)
{
    const StrengthBlade blade = ConstantPlateBlade(0.015, 0.0015, 0.5, 0.08);
    std::vector<double> radii;
    for (const StrengthStation& s : blade.stations)
        radii.push_back(s.radius);
    const BladeStrength slow = StrengthAt(blade, UniformlyLoaded(100.0, 10.0, 5.0, radii), kPla);
    const BladeStrength fast = StrengthAt(blade, UniformlyLoaded(200.0, 40.0, 20.0, radii), kPla);
    EXPECT_NEAR(fast.leastSafetyFactor, slow.leastSafetyFactor / 4.0, 1e-12 * slow.leastSafetyFactor);
    EXPECT_NEAR(fast.breakingEngineSpeed, slow.breakingEngineSpeed, 1e-9 * slow.breakingEngineSpeed);
    const double breaking = slow.breakingEngineSpeed / 100.0;
    const BladeStrength atBreak = StrengthAt(
        blade, UniformlyLoaded(slow.breakingEngineSpeed, 10.0 * breaking * breaking,
                               5.0 * breaking * breaking, radii), kPla);
    EXPECT_NEAR(atBreak.leastSafetyFactor, 1.0, 1e-12);
}

TEST(BladeStrength, BladesThatCannotBeJudgedAreRefused)
{
    StrengthBlade blade = ConstantPlateBlade(0.02, 0.002, 0.4, 0.05);
    EXPECT_THROW_MSG(StrengthAt(blade, Unloaded(0.0), kPla), Refusal,
                     "The strength needs an engine speed above 0.");
    StrengthBlade none = blade;
    none.stations.clear();
    EXPECT_THROW_MSG(StrengthAt(none, Unloaded(100.0), kPla), Refusal, "The blade has no stations.");
    StrengthBlade beyond = blade;
    beyond.tipRadius = 0.04;
    EXPECT_THROW_MSG(StrengthAt(beyond, Unloaded(100.0), kPla), Refusal,
                     "Station 5 lies at 50 mm: the stations must lie outwards from the axis to the "
                     "tip radius, 40 mm.");
    StrengthBlade negative = blade;
    negative.stations[1].chord = -0.001;
    EXPECT_THROW_MSG(StrengthAt(negative, Unloaded(100.0), kPla), Refusal,
                     "Station 2 has a negative chord.");
    StrengthBlade noBlades = blade;
    noBlades.blades = 0;
    EXPECT_THROW_MSG(StrengthAt(noBlades, Unloaded(100.0), kPla), Refusal,
                     "A propeller needs at least one blade.");
}

}  // namespace
