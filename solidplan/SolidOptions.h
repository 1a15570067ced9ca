#pragma once

#include "report/WorkshopStations.h"
#include "sections/SectionShape.h"

#include <optional>
#include <string>

// Right-hand: clockwise as seen from behind a tractor propeller (its
// rotation points along the flight direction); left-hand the mirror image.
enum class BladeRotation { right, left };

// Thickness ratio of the sections at the hub and at the tip, in chords;
// linear in the radius between them.
struct ThicknessTaper {
    double root = 0.12;
    double tip = 0.08;
};

// How the solid is made around the blade. Sizes in mm; an empty size takes
// its default from the propeller's diameter (HubSizeFor).
struct SolidOptions {
    BladeSectionShape section = NacaFourDigit{};
    // NACA sections only (a coordinates file keeps its own thickness). Empty:
    // the section's XX at the hub to two thirds of it at the tip, so 12 % to
    // 8 % for NACA 4412.
    std::optional<ThicknessTaper> thickness;
    // The radius (mm) at which the taper's root ratio holds, linear from there
    // to the tip and thicker inside it (up to twice the taper's fall), as the
    // buildable optimum judged its strength from its hub radius. Empty: from
    // where the blade starts inside the hub.
    std::optional<double> taperFrom;
    std::optional<double> hubDiameter;
    // Empty: as long as the blade reaches along the axis (BladeHub), so that
    // the propeller lies on either hub face.
    std::optional<double> hubThickness;
    std::optional<double> shaftDiameter;
    BladeRotation rotation = BladeRotation::right;
    // The chord point the sections are stacked on, as the blade template's
    // reference line: the part of the chord ahead of it.
    double chordFractionAhead = kDefaultChordFractionAhead;
    // The sections' least thickness, mm: a NACA section thinner than this at
    // its chord is made thicker; 0 keeps every section as the taper has it.
    double minThickness = 0.0;
};

// The STL's largest distance from the true surface, mm.
inline constexpr double kDefaultMeshTolerance = 0.1;

struct HubSize {
    double diameter = 0.0;   // mm
    double thickness = 0.0;  // mm, along the axis
    double shaft = 0.0;      // mm, diameter of the hole
};

// The hub of the options on a propeller of the given diameter (mm): each size
// not given is 15 % (hub), 8 % (thickness) and 3 % (shaft hole) of it. The
// propeller is built with the hub of its blade, BladeHub, which may be
// thicker.
HubSize HubSizeFor(const SolidOptions& options, double propellerDiameter);

// The thickness ratios of the options' sections.
ThicknessTaper ThicknessOf(const SolidOptions& options);

// Where the blade's loft starts (mm from the axis): a little inside the hub's
// rim, deep enough to join it, not so deep that wide root chords fill the hub.
double BladeLoftStart(const HubSize& hub);

// The thickness ratio of the options' NACA sections at a radius (mm) of a
// blade lofted from `start` to the tip radius (mm), where its chord is
// `chord` (mm): the taper's root value at the start (or at the options'
// taperFrom, and on inwards from there), its tip value at the tip, linear
// between, at most 0.5; raised where the section would be thinner than the
// options' least thickness. A coordinates file's section
// keeps its own thickness whatever this says.
double LoftThicknessRatio(const SolidOptions& options, double start, double tipRadius,
                          double radius, double chord);
