// The areas the strength integrates along the span are the solid model's
// own: the part of the default case's blade outside the hub, strip-integrated
// from the sections the solid lofts through, against the kernel's volume and
// centroid of the same part cut from the solid.
#include "document/TavrinDoc.h"
#include "sections/SectionOutline.h"
#include "solidplan/BladeDescription.h"
#include "solid/PropellerSolid.h"
#include "strength/BladeStrength.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Linear between the loft's sections.
LoftSection LoftSectionAt(const std::vector<LoftSection>& sections, double r)
{
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const LoftSection& a = sections[i - 1];
        const LoftSection& b = sections[i];
        if (r <= b.radius) {
            const double w = (r - a.radius) / (b.radius - a.radius);
            return {r, a.chord + w * (b.chord - a.chord), a.bladeAngle + w * (b.bladeAngle - a.bladeAngle),
                    a.thicknessRatio + w * (b.thicknessRatio - a.thicknessRatio)};
        }
    }
    return sections.back();
}

TEST(StrengthAgainstSolid, StripIntegratedAreasMeetTheSolidsVolumeAndCentroid)
{
    CTavrinDoc document;
    const BladeDescription blade = DesignedBlade(document);
    SolidOptions options;
    const HubSize hub = HubSizeFor(options, 2.0 * blade.tipRadius);
    const CPropellerSolid solid = BuildPropellerSolid(blade, 1, options);

    // The blade outside the hub's rim, cut from the solid by a box.
    const double cut = 0.5 * hub.diameter + 1.0;  // mm
    const double far = 2.0 * blade.tipRadius;
    const TopoDS_Shape box =
        BRepPrimAPI_MakeBox(gp_Pnt(cut, -far, -far), gp_Pnt(far, far, far)).Shape();
    const TopoDS_Shape outer = BRepAlgoAPI_Common(solid.Shape(), box).Shape();
    // Adaptive integration to 1e-6: the default rule is a few per cent off on
    // the twisted root's faces.
    GProp_GProps kernel;
    BRepGProp::VolumeProperties(outer, kernel, 1e-6);
    const gp_Pnt centroid = kernel.CentreOfMass();

    // The same part as the strength sees it: the loft's sections from the
    // cut to the tip, each with its own outline.
    const std::vector<LoftSection> loft = BladeLoftSections(blade, options);
    std::vector<LoftSection> strips{LoftSectionAt(loft, cut)};
    for (const LoftSection& s : loft)
        if (s.radius > cut && s.radius < blade.tipRadius)
            strips.push_back(s);
    strips.push_back(LoftSectionAt(loft, blade.tipRadius));

    StrengthBlade strengthBlade;
    strengthBlade.blades = 1;
    strengthBlade.tipRadius = blade.tipRadius / 1000.0;
    std::vector<double> y, z;  // mm, each section's centroid in the solid's frame
    for (const LoftSection& s : strips) {
        const SectionProperties p = PropertiesOfOutline(SectionOutline(options.section, s.thicknessRatio));
        strengthBlade.stations.push_back({s.radius / 1000.0, s.chord / 1000.0, s.bladeAngle * kDegree, p});
        const double along = (p.centroidX - options.chordFractionAhead) * s.chord;
        const double across = p.centroidY * s.chord;
        const double angle = s.bladeAngle * kDegree;
        y.push_back(-along * std::cos(angle) - across * std::sin(angle));
        z.push_back(-along * std::sin(angle) + across * std::cos(angle));
    }
    PerformancePoint still;
    still.engineSpeed = 100.0;
    const Material unit{"unit", 1.0, 1.0, 1.0};
    const BladeStrength strength = StrengthAt(strengthBlade, still, unit);

    double volume = 0.0, momentY = 0.0, momentZ = 0.0, chordArea = 0.0;  // mm^3, mm^4, mm^2
    for (std::size_t i = 1; i < strips.size(); ++i) {
        const double h = strips[i].radius - strips[i - 1].radius;
        const double a0 = strength.stations[i - 1].area * 1e6, a1 = strength.stations[i].area * 1e6;
        volume += 0.5 * h * (a0 + a1);
        momentY += 0.5 * h * (a0 * y[i - 1] + a1 * y[i]);
        momentZ += 0.5 * h * (a0 * z[i - 1] + a1 * z[i]);
        chordArea += 0.5 * h * (strips[i - 1].chord + strips[i].chord);
    }
    // The centrifugal force at the cut, over density x omega^2, is the
    // integral of area x radius outboard of it.
    const double omega = 2.0 * std::numbers::pi * still.engineSpeed;
    const double momentX = strength.stations.front().centrifugalForce / (omega * omega) * 1e12;

    EXPECT_NEAR(volume, kernel.Mass(), 0.01 * kernel.Mass());
    EXPECT_NEAR(momentX / volume, centroid.X(), 0.01 * centroid.X());
    // Across the span the centroid lies within a few millimetres of the
    // stacking line: to 1 % of the mean chord.
    const double chord = chordArea / (blade.tipRadius - cut);
    EXPECT_NEAR(momentY / volume, centroid.Y(), 0.01 * chord);
    EXPECT_NEAR(momentZ / volume, centroid.Z(), 0.01 * chord);
}

}  // namespace
