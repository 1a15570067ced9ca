// Propellers across the dialogs' ranges, each made once and checked the ways
// a part that is printed or machined must hold: one valid closed solid, an
// STL that admesh finds closed, manifold and clean, the diameter and the
// stations' blade angles of the table, and a STEP file that reads back as the
// same solid.
//
// Under the sanitizers (TAVRA_SANITIZE) the kernel's booleans run several
// times slower, so that build runs the cases marked quick only.
#include "document/TavrinDoc.h"
#include "optimum/OptimumBlade.h"
#include "solidplan/BladeDescription.h"
#include "solidplan/OptimumBladeDescription.h"
#include "sections/NacaSection.h"
#include "solid/PropellerSolid.h"
#include "sections/SectionOutline.h"
#include "sections/CoordinatesFile.h"
#include "solid/SolidFiles.h"
#include "tests/support/AdmeshReport.h"
#include "tests/support/TempDir.h"
#include "tests/solid/SolidProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace {

struct SolidCase {
    const char* name;
    double diameter;     // mm
    unsigned blades;
    double airspeed;     // m/s
    double engineSpeed;  // Hz
    const char* section; // naca name, or "dat": a coordinates file with a closed trailing edge
    BladeRotation rotation;
    double tolerance;    // mm
    bool quick;          // also under the sanitizers
    bool optimum = false; // the case's optimum blade instead of the report's
    bool printed = false; // the buildable optimum of a 0.4 mm nozzle, and the solid as thick
};

// Named by its name in test names and failures, not by its bytes.
void PrintTo(const SolidCase& c, std::ostream* out) { *out << c.name; }

constexpr double kDefaultAirspeed = 50.0;
constexpr double kDefaultEngineSpeed = 400.0;
constexpr BladeRotation kRight = BladeRotation::right;
constexpr BladeRotation kLeft = BladeRotation::left;

const SolidCase kCases[] = {
    {"DefaultCase", 170.0, 2, kDefaultAirspeed, kDefaultEngineSpeed, "naca4412", kRight,
     kDefaultMeshTolerance, true},
    {"OneBladeSmallest", 50.0, 1, kDefaultAirspeed, kDefaultEngineSpeed, "naca4412", kRight, 0.1,
     true},
    {"ThreeBlades250", 250.0, 3, kDefaultAirspeed, kDefaultEngineSpeed, "naca4412", kRight, 0.2,
     false},
    {"FourBladesLeft", 300.0, 4, 30.0, 150.0, "naca4412", kLeft, 0.2, true},
    {"SixBladesSymmetric", 200.0, 6, 80.0, 300.0, "naca0012", kRight, 0.2, false},
    {"TwelveBlades2412", 400.0, 12, 20.0, 60.0, "naca2412", kRight, 0.3, false},
    {"CoarsePitchFast", 500.0, 2, 200.0, 100.0, "naca4412", kLeft, 0.3, false},
    {"FinePitchSlow", 120.0, 3, 2.0, 500.0, "naca4412", kRight, 0.2, false},
    {"CoordinatesFile", 250.0, 2, kDefaultAirspeed, kDefaultEngineSpeed, "dat", kLeft, 0.2, false},
    {"OptimumBlade", 250.0, 3, kDefaultAirspeed, kDefaultEngineSpeed, "naca4412", kRight, 0.2,
     false, true},
    {"TwentyFiveBlades300", 300.0, 25, kDefaultAirspeed, kDefaultEngineSpeed, "naca4412", kRight,
     0.5, false},
    {"TwentyFiveBladesOverlapping", 170.0, 25, kDefaultAirspeed, kDefaultEngineSpeed, "naca4412",
     kRight, 0.3, false},
    {"BuildableOptimumPrinted", 170.0, 2, kDefaultAirspeed, kDefaultEngineSpeed, "naca4412", kRight,
     0.1, true, true, true},
};

// A coordinates file's section with a closed (sharp) trailing edge, a case
// NACA sections never give.
SectionCoordinates ClosedTrailingEdgeSection()
{
    std::string text = "CLOSED 6409\n";
    std::vector<SectionPoint> points = NacaOutline({6, 4, 9}, 0.09, 30);
    points.back() = points.front();
    for (const SectionPoint& p : points)
        text += std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    return ParseCoordinatesText(text, "closed.dat");
}

// The section's true outline, for how far its nose reaches ahead of the
// chord line: the formula's at many points (the solid's B-spline follows it
// between the few it is drawn through), or the file's points.
std::vector<SectionPoint> DenseOutline(const BladeSectionShape& section, double thicknessRatio)
{
    if (const auto* naca = std::get_if<NacaFourDigit>(&section))
        return NacaOutline(*naca, thicknessRatio, 1001);
    return SectionOutline(section, thicknessRatio);
}

#ifdef TAVRA_SANITIZE_BUILD
bool RunsHere(const SolidCase& c) { return c.quick; }
#else
bool RunsHere(const SolidCase&) { return true; }
#endif

class SolidCases : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidCases, MakeOneCleanSolidOfTheTablesBlade)
{
    const SolidCase& c = GetParam();
    if (!RunsHere(c))
        GTEST_SKIP() << "slow under the sanitizers: runs in the default build";
    CTavrinDoc document;
    document.m_case.m_diameter = c.diameter / 1000.0;
    document.m_case.m_numBlades = c.blades;
    document.m_case.m_airspeed = c.airspeed;
    document.m_case.m_engineSpeed = c.engineSpeed;
    document.Recompute();
    ASSERT_GT(document.ValidStationCount(), 1u);
    OptimumOptions optimum;
    if (c.printed)
        optimum.limits = PrintingLimits(kDefaultNozzleDiameter);
    const BladeDescription blade =
        c.optimum ? OptimumBladeDescription(document, DesignOptimumBlade(document.m_case, optimum))
                  : DesignedBlade(document);

    SolidOptions options;
    if (c.printed)
        options.minThickness = 0.8;
    options.rotation = c.rotation;
    if (std::string(c.section) == "dat")
        options.section = ClosedTrailingEdgeSection();
    else
        options.section = *ParseNacaName(c.section);
    const CPropellerSolid solid = BuildPropellerSolid(blade, c.blades, options);

    TempDir folder;
    const std::string stl = folder.File("prop.stl");
    WriteSolidFile(solid, stl, SolidFileFormat::stl, c.tolerance);
    EXPECT_EQ(AdmeshFaults(AdmeshReport(stl)), "");

    EXPECT_NEAR(MeshDiameter(solid, c.tolerance), c.diameter, 0.1);

    // It lies on either hub face: no blade stands outside them.
    const HubSize built = BladeHub(blade, options);
    const AxialExtent extent = AxialExtentOf(solid.Shape());
    EXPECT_NEAR(extent.back, -0.5 * built.thickness, 1e-3);
    EXPECT_NEAR(extent.front, 0.5 * built.thickness, 1e-3);

    // Each station outside the hub whose section lies whole inside the disc
    // and clear of the neighbouring blades: 25 blades of this table overlap
    // near the hub, where no single blade's angle is left to measure, and a
    // 50 mm propeller's chords reach past its disc at every station.
    const HubSize hub = HubSizeFor(options, c.diameter);
    const double side = c.rotation == BladeRotation::right ? 1.0 : -1.0;
    const std::vector<LoftSection> sections = BladeLoftSections(blade, options);
    int measured = 0;
    for (const LoftSection& s : sections) {
        const double reach = 0.6 * s.chord + 1.0;
        const bool outsideHub = s.radius > 0.5 * hub.diameter + 1.0;
        const bool insideDisc = std::hypot(s.radius, reach) < blade.tipRadius - 0.5;
        const bool clear = c.blades <= 4 ||
                           s.radius * std::tan(2.0 * std::numbers::pi / c.blades) > 2.0 * reach;
        if (!outsideHub || !insideDisc || !clear)
            continue;
        const std::optional<MeasuredChord> cut =
            MeasuredChordLine(solid.Shape(), s.radius, reach, side);
        ASSERT_TRUE(cut) << "nothing cut at r = " << s.radius;
        if (cut->length > 1.02 * s.chord)
            continue;  // merged with a neighbouring blade's wide root
        const double nose = OutlineChordLineAngle(DenseOutline(options.section, s.thicknessRatio));
        EXPECT_NEAR(cut->angle - nose, s.bladeAngle, 0.2) << "at r = " << s.radius << " mm";
        EXPECT_NEAR(cut->length, s.chord, 0.01 * s.chord) << "at r = " << s.radius << " mm";
        ++measured;
    }
    if (c.blades < 25 && c.diameter > 100.0) {
        EXPECT_GE(measured, 3);
    }

    const std::string step = folder.File("prop.step");
    WriteSolidFile(solid, step, SolidFileFormat::step, c.tolerance);
    const StepReadBack back = ReadStepBack(step);
    EXPECT_EQ(back.solids, 1);
    EXPECT_TRUE(back.valid);
    EXPECT_NEAR(back.volume, solid.Volume(), 0.005 * solid.Volume());
}

INSTANTIATE_TEST_SUITE_P(Table, SolidCases, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
