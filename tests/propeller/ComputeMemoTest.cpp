#include "propeller/PropellerCase.h"
#include "propeller/StationSweep.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

// A case keeps its atmosphere's results when the pressure altitude,
// temperature and humidity are bit for bit those of its previous Compute.
// Whatever came before, a Compute must leave exactly the bits a fresh case
// computes from the same inputs.

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct Inputs {
    double pressureAltitude, temperature, relativeHumidity;
    double diameter, airspeed, engineSpeed;
};

const Inputs kDefault{1.0, 16.0, 50.0, 0.17, 50.0, 400.0};

// Air changes and repeats in every combination, propeller changes under
// unchanged air, NaN, infinities and the sign of zero.
const Inputs kSequence[] = {
    kDefault,
    kDefault,
    {1.0, 16.0, 50.0, 0.21, 50.0, 400.0},
    {1.0, 16.0, 50.0, 0.21, 80.0, 300.0},
    {2.0, 16.0, 50.0, 0.21, 80.0, 300.0},
    {2.0, -45.0, 50.0, 0.21, 80.0, 300.0},
    {2.0, -45.0, 100.0, 0.21, 80.0, 300.0},
    {2.0, -45.0, 100.0, 0.17, 50.0, 400.0},
    kDefault,
    {0.0, 16.0, 50.0, 0.17, 50.0, 400.0},
    {-0.0, 16.0, 50.0, 0.17, 50.0, 400.0},
    {-0.0, 0.0, 0.0, 0.17, 50.0, 400.0},
    {-0.0, -0.0, -0.0, 0.17, 50.0, 400.0},
    {kNaN, 16.0, 50.0, 0.17, 50.0, 400.0},
    {kNaN, 16.0, 50.0, 0.2, 50.0, 400.0},
    {1.0, kNaN, 50.0, 0.2, 50.0, 400.0},
    {1.0, kNaN, kNaN, 0.2, 50.0, 400.0},
    {1.0, 16.0, kNaN, 0.2, 50.0, 400.0},
    {1.0, 16.0, kNaN, 0.2, kNaN, 400.0},
    {kInf, -kInf, kInf, 0.2, 50.0, 400.0},
    {kInf, -kInf, kInf, 0.2, 50.0, 400.0},
    {1.0, 16.0, 150.0, 0.2, 50.0, 400.0},  // humidity used as 100
    {1.0, 16.0, 100.0, 0.2, 50.0, 400.0},
    kDefault,
};

void Apply(CPropellerCase& c, const Inputs& in)
{
    c.m_pressureAltitude = in.pressureAltitude;
    c.m_temperature = in.temperature;
    c.m_relativeHumidity = in.relativeHumidity;
    c.m_diameter = in.diameter;
    c.m_airspeed = in.airspeed;
    c.m_engineSpeed = in.engineSpeed;
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Every field Compute writes, the atmosphere's results and the stations, as bits.
std::vector<std::uint64_t> Everything(const CPropellerCase& c)
{
    const AtmosphereResults& a = c.m_atmResults;
    std::vector<std::uint64_t> bits;
    for (const double value :
         {c.m_thrustLoading, c.m_advancePerRev, c.m_speedRatio, c.m_tipLossExponent,
          c.m_effectiveDiameterRatio, c.m_aoaFromRefLine, c.m_idealEfficiency, c.m_dragAngle,
          c.m_density, c.m_speedOfSound, c.m_dynamicPressure, c.m_inverseKinematicViscosity,
          c.m_pressure, c.m_effectiveDiameter, c.m_angularSpeed, c.m_effectiveAoa, c.m_zeroLiftAoa,
          a.temperatureK, a.temperatureF, a.pressurePa, a.pressureAltitudeKm, a.pressureAltitudeFt,
          a.densityKgM3, a.kinematicViscosity, a.speedOfSound, a.relativeHumidity,
          a.densityAltitudeKm, a.densityAltitudeFt})
        bits.push_back(Bits(value));
    bits.push_back(c.m_numStations);
    bits.push_back(c.m_anglesInDegrees);

    StationTable stations;
    const std::size_t count = SweepStations(c, stations);
    bits.push_back(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CBladeStation& s = stations[i];
        for (const double value :
             {s.m_compressibility, s.m_phi, s.m_helixAngle, s.m_elementEfficiency, s.m_bladeAngle,
              s.m_pitch, s.m_chord, s.m_mach, s.m_radius})
            bits.push_back(Bits(value));
    }
    return bits;
}

std::vector<std::uint64_t> Fresh(const Inputs& in)
{
    CPropellerCase fresh;
    Apply(fresh, in);
    fresh.Compute();
    return Everything(fresh);
}

}  // namespace

TEST(ComputeMemo, ReusedCaseGivesTheBitsOfAFreshCase)
{
    CPropellerCase reused;
    for (std::size_t i = 0; i < std::size(kSequence); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        Apply(reused, kSequence[i]);
        reused.Compute();
        EXPECT_EQ(Everything(reused), Fresh(kSequence[i]));
    }
}

TEST(ComputeMemo, CopiesCarryTheirOwnAir)
{
    CPropellerCase original;
    Apply(original, kSequence[5]);
    original.Compute();
    CPropellerCase copy = original;
    EXPECT_EQ(Everything(copy), Everything(original));

    // The copy goes on from its own last air, the original from its own.
    Apply(copy, kDefault);
    copy.Compute();
    EXPECT_EQ(Everything(copy), Fresh(kDefault));
    original.m_diameter = 0.3;
    original.Compute();
    Inputs changed = kSequence[5];
    changed.diameter = 0.3;
    EXPECT_EQ(Everything(original), Fresh(changed));

    // Assignment over a case with other air.
    CPropellerCase assigned;
    Apply(assigned, kSequence[13]);
    assigned.Compute();
    assigned = original;
    assigned.Compute();
    EXPECT_EQ(Everything(assigned), Fresh(changed));
    Apply(assigned, kSequence[13]);
    assigned.Compute();
    EXPECT_EQ(Everything(assigned), Fresh(kSequence[13]));
}

// m_atmResults is public: a Compute after it was written to directly brings
// back the atmosphere's own values even though the air inputs did not change.
TEST(ComputeMemo, ResultsWrittenFromOutsideAreRecomputed)
{
    CPropellerCase c;
    c.m_atmResults.densityKgM3 = 2.0;
    c.m_atmResults.densityAltitudeFt = 0.0;
    c.Compute();
    EXPECT_EQ(Everything(c), Fresh(kDefault));
}
