#pragma once

#include "analysis/PolarPhysics.h"
#include "analysis/SectionModel.h"
#include "analysis/TabulatedSection.h"
#include "propeller/StationSweep.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CPropellerCase;

// Radius inside which the design places no station (m); the analysed blade
// starts here.
inline constexpr double kHubCutoffRadius = 0.005;

// One section of the analysed blade.
struct BladeSection {
    double radius = 0.0;      // m
    double chord = 0.0;       // m
    double bladeAngle = 0.0;  // rad, plane of rotation to the section's reference line
    // With sections along the span (AnalysedPropeller::spanSections): the two
    // it lies between and the outer one's share of its coefficients.
    std::uint32_t innerSection = 0;
    std::uint32_t outerSection = 0;
    double outerShare = 0.0;
};

// A propeller as the off-design analysis sees it: the blade's sections from
// hub to tip, the air it works in and the aircraft it pulls.
struct AnalysedPropeller {
    std::vector<BladeSection> sections;  // increasing radius; equal neighbours allowed
    std::uint32_t numBlades = 0;
    double diameter = 0.0;               // m; the tip radius is half of it
    double hubRadius = kHubCutoffRadius; // m, where the blade starts
    SectionModel section;                // the design's section, unless `polars` is set
    // Sections from polars instead of `section`; shared, since it is large and
    // never changes once built.
    std::shared_ptr<const TabulatedSection> polars;
    // Sections along the span (SpanSections.h), from the hub outward; where
    // there are two or more, each blade section blends its two and `polars`
    // is the first.
    std::vector<std::shared_ptr<const TabulatedSection>> spanSections;
    PolarPhysics physics;                // with polars only
    double kinematicViscosity = 0.0;     // m^2/s; with polars, for each station's Reynolds number
    // Prandtl's loss at the hub as well as at the tip. With it the first
    // section may lie at the hub radius, where it carries no load.
    bool hubLoss = false;
    double density = 0.0;                // kg/m^3
    double speedOfSound = 0.0;           // m/s
    double dragArea = 0.0;               // m^2, the aircraft's: drag = dynamic pressure x area
    double designAirspeed = 0.0;         // m/s
    double designEngineSpeed = 0.0;      // rev/s
};

// The designed propeller of a computed case, from its first `count` swept
// stations (the case's station count): each station's radius, chord and blade
// angle, the case's air, aircraft and design point, and the design's section
// (zero-lift angle, drag-to-lift ratio) with the given lift limit.
//
// A station whose design angle passed 90 degrees (the stored blade angle is
// then 180 degrees less, with a negative pitch) is analysed at the angle the
// design meant, so the section keeps its designed angle of attack.
//
// Throws Refusal, with a sentence for the user, when the case
// cannot be computed (WhyNotComputable), when `count` is not the case's
// station count, or when the lift limit is not a finite number above 0.
AnalysedPropeller AnalysedDesign(const CPropellerCase& propellerCase, const StationTable& stations,
                                 std::size_t count,
                                 double maxLiftCoefficient = kDefaultMaxLiftCoefficient);

// The same from the case alone: sweeps its stations first.
AnalysedPropeller AnalysedDesign(const CPropellerCase& propellerCase,
                                 double maxLiftCoefficient = kDefaultMaxLiftCoefficient);

// Throws Refusal, with a sentence for the user, unless the
// propeller can be analysed: at least one section, sections of finite positive
// chord and finite blade angle at non-decreasing radii above the hub radius and
// not beyond the tip, at least one blade, finite positive air density and
// speed of sound, a finite non-negative drag-to-lift ratio and a finite lift
// limit above 0.
void CheckAnalysable(const AnalysedPropeller& propeller);
