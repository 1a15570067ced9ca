#include "analysis/AnalysedPropeller.h"
#include "numerics/Constants.h"

#include "propeller/PropellerCase.h"
#include "tests/support/ExpectThrowMessage.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

template <class F>
std::string MessageOf(F&& f)
{
    try {
        f();
    } catch (const Refusal& e) {
        return e.what();
    }
    return "(no exception)";
}
}  // namespace

TEST(AnalysedDesign, TakesTheDesignsStationsAirAircraftAndSection)
{
    const CPropellerCase c;
    StationTable stations;
    const std::size_t count = SweepStations(c, stations);
    const AnalysedPropeller p = AnalysedDesign(c, stations, count, 1.1);

    ASSERT_EQ(p.sections.size(), 16u);
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.sections[i].radius, stations[i].m_radius);
        EXPECT_EQ(p.sections[i].chord, stations[i].m_chord);
        EXPECT_EQ(p.sections[i].bladeAngle, stations[i].m_bladeAngle);
    }
    EXPECT_EQ(p.numBlades, 2u);
    EXPECT_EQ(p.diameter, 0.17);
    EXPECT_EQ(p.hubRadius, 0.005);
    EXPECT_EQ(p.section.zeroLiftAoa, c.m_zeroLiftAoa);
    EXPECT_EQ(p.section.dragLiftRatio, 0.03);
    EXPECT_EQ(p.section.maxLiftCoefficient, 1.1);
    EXPECT_EQ(p.density, c.m_density);
    EXPECT_EQ(p.speedOfSound, c.m_speedOfSound);
    EXPECT_EQ(p.dragArea, 0.003);
    EXPECT_EQ(p.designAirspeed, 50.0);
    EXPECT_EQ(p.designEngineSpeed, 400.0);
    EXPECT_EQ(AnalysedDesign(c).section.maxLiftCoefficient, kDefaultMaxLiftCoefficient);
}

// Inner stations at a high advance with a large angle of attack pass 90
// degrees; the stored blade angle is then 180 degrees less. The analysis must
// see the section as designed, not turned back to front.
TEST(AnalysedDesign, BladePastNinetyDegreesKeepsItsDesignedAngle)
{
    CPropellerCase c;
    c.m_airspeed = 200.0;
    c.m_engineSpeed = 50.0;
    c.m_diameter = 0.3;
    c.m_anglesInDegrees = true;
    c.m_effectiveAoa = 25.0;
    c.m_zeroLiftAoa = 5.0;
    c.Compute();
    StationTable stations;
    const std::size_t count = SweepStations(c, stations);
    const AnalysedPropeller p = AnalysedDesign(c, stations, count);

    std::size_t turned = 0;
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const CBladeStation& s = stations[i];
        const double designed = c.m_effectiveAoa * s.m_compressibility + c.m_zeroLiftAoa + s.m_phi;
        EXPECT_NEAR(p.sections[i].bladeAngle, designed, 1e-12);
        if (designed > kPi / 2.0) {
            ++turned;
            EXPECT_EQ(p.sections[i].bladeAngle, s.m_bladeAngle + kPi);
        }
    }
    EXPECT_GT(turned, 0u) << "the case no longer turns any station past 90 degrees";
}

TEST(AnalysedDesign, RefusesWhatCannotBeAnalysedWithTheReason)
{
    CPropellerCase tooMany;
    tooMany.m_diameter = 0.212;
    tooMany.m_stationSpacing = 0.001;
    tooMany.Compute();
    EXPECT_THROW_MSG(AnalysedDesign(tooMany), Refusal,
                     "A diameter of 212 mm at a station spacing of 1 mm needs 101 blade stations; at "
                     "most 100 are possible.");

    const CPropellerCase c;
    StationTable stations;
    const std::size_t count = SweepStations(c, stations);
    EXPECT_THROW_MSG(AnalysedDesign(c, stations, count - 1), Refusal,
                     "The design has 16 blade stations, not 15; sweep the stations after computing the "
                     "case.");
    for (double maxLift : {0.0, -1.2, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(maxLift);
        EXPECT_NE(MessageOf([&] { AnalysedDesign(c, maxLift); }).find("largest lift coefficient"),
                  std::string::npos);
    }
    EXPECT_THROW_MSG(AnalysedDesign(c, 0.0), Refusal,
                     "The largest lift coefficient of 0 cannot be used; it must be a finite number "
                     "above 0.");
}

// A propeller put together by hand (a test, a command line) is checked before
// anything is computed from it.
TEST(CheckAnalysable, NamesWhatIsWrong)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(AnalysedPropeller&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"no sections", [](AnalysedPropeller& p) { p.sections.clear(); },
         "The blade has no sections to analyse."},
        {"no blades", [](AnalysedPropeller& p) { p.numBlades = 0; },
         "A propeller without blades cannot be analysed."},
        {"hub at the tip", [](AnalysedPropeller& p) { p.hubRadius = 0.085; },
         "A blade from a radius of 0.085 m to a diameter of 0.17 m cannot be analysed."},
        {"section at the hub", [](AnalysedPropeller& p) { p.sections[0].radius = 0.005; },
         "Blade section 1 lies at a radius of 0.005 m, outside the blade or inboard of the "
         "section before it."},
        {"section beyond the tip", [](AnalysedPropeller& p) { p.sections.back().radius = 0.09; },
         "Blade section 16 lies at a radius of 0.09 m, outside the blade or inboard of the "
         "section before it."},
        {"radii out of order", [](AnalysedPropeller& p) { p.sections[3].radius = 0.012; },
         "Blade section 4 lies at a radius of 0.012 m, outside the blade or inboard of the "
         "section before it."},
        {"no chord", [](AnalysedPropeller& p) { p.sections[2] = {0.02, 0.0, 0.5}; },
         "Blade section 3 has a chord of 0 m and a blade angle of 0.5 rad; both "
         "must be finite and the chord above 0."},
        {"angle not a number", [nan](AnalysedPropeller& p) { p.sections[2] = {0.02, 0.04, nan}; },
         "Blade section 3 has a chord of 0.04 m and a blade angle of nan rad; both "
         "must be finite and the chord above 0."},
        {"no air", [](AnalysedPropeller& p) { p.density = 0.0; p.speedOfSound = 340.5; },
         "Air of density 0 kg/m^3 with a speed of sound of 340.5 m/s cannot be "
         "analysed."},
        {"negative drag",
         [](AnalysedPropeller& p) { p.section = {-0.1, -0.01, 1.2}; },
         "A section with a drag-to-lift ratio of -0.01 and a zero-lift angle of -0.1 rad cannot be "
         "analysed."},
        {"no lift limit", [](AnalysedPropeller& p) { p.section.maxLiftCoefficient = 0.0; },
         "The largest lift coefficient of 0 cannot be used; it must be a finite number above 0."},
        {"drag area not a number", [nan](AnalysedPropeller& p) { p.dragArea = nan; },
         "An aircraft drag area of nan m^2 cannot be analysed."},
    };
    const AnalysedPropeller good = AnalysedDesign(CPropellerCase());
    EXPECT_NO_THROW(CheckAnalysable(good));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AnalysedPropeller p = good;
        k.spoil(p);
        EXPECT_THROW_MSG(CheckAnalysable(p), Refusal, k.message);
    }
}
