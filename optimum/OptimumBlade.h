#pragma once

#include "analysis/AnalysedPropeller.h"
#include "bladefiles/Polar.h"
#include "optimum/BuildableLimits.h"
#include "strength/BladeStrength.h"

#include <optional>
#include <span>
#include <vector>

class CPropellerCase;

// Which of the buildable limits set a station's chord.
enum class BindingLimit { none, chord, thickness, strength };

// One station of the optimum blade.
struct OptimumStation {
    double radius = 0.0;            // m
    double chord = 0.0;             // m; 0 at the tip, where the circulation vanishes
    double bladeAngle = 0.0;        // rad, plane of rotation to the section's reference line
    double pitch = 0.0;             // m, 2 pi r tan(blade angle)
    double liftCoefficient = 0.0;   // the section's design lift coefficient
    double reynolds = 0.0;          // of the chord at the resultant speed, induction included
    double mach = 0.0;              // of sqrt(V^2 + (omega r)^2), as the analysis takes it
    double inflowAngle = 0.0;       // rad, phi, induced flow included
    double tipLossFactor = 0.0;     // Prandtl's F at phi
    BindingLimit limit = BindingLimit::none;  // of the buildable optimum, where one widened it
};

// The minimum-induced-loss blade of a case and what its design predicts.
struct OptimumBlade {
    std::vector<OptimumStation> stations;  // at the report's station radii outside the hub, hub to tip
    double displacementVelocityRatio = 0.0;  // zeta = v' / V of the Betz wake
    double thrust = 0.0;      // N, the aircraft's drag at the design airspeed
    double torque = 0.0;      // N m
    double power = 0.0;       // W, 2 pi n Q
    double efficiency = 0.0;  // T V / P
    // The same blade as the analysis takes it: the stations inboard of the tip
    // (the tip carries no load), the case's air, aircraft and design point.
    AnalysedPropeller propeller;
    // The buildable optimum with a material: its strength at the worse of the
    // two points it is judged at (OptimumStrength.h).
    std::optional<BladeStrength> strength;
};

struct OptimumOptions {
    double hubRadius = kHubCutoffRadius;                     // m, where the blade starts
    double maxLiftCoefficient = kDefaultMaxLiftCoefficient;  // the analysis's lift limit
    // Section polars (ReadPolars) in place of the case's section: each
    // station then works at its best lift-to-drag point at its Reynolds number.
    std::span<const Polar> polars;
    // The buildable optimum: where the optimum's chord is narrower than the
    // limits allow, the station takes the least chord they allow and a lift
    // coefficient lower in the same proportion, so that it carries the same
    // circulation. The section's drag being its lift times the drag-to-lift
    // ratio, its loads, and the blade's thrust and power, stay the
    // minimum-loss design's. With a material, a station whose safety factor
    // falls below the least is widened, at the same circulation, until it
    // holds it (its section at the limits' thickness ratio), and refused
    // when it would need a chord longer than the blade. Not with polars.
    std::optional<BuildableLimits> limits;
};

// The minimum-induced-loss blade (Betz) by the method of Adkins and Liebeck
// ("Design of optimum propellers", 1994) for the case's thrust, the aircraft's
// drag (dynamic pressure x drag area) at the design airspeed and engine speed,
// with the case's diameter, blade count and air.
//
// Each station's design lift coefficient is the case's angle above zero lift
// times 2 pi / beta at the station's Mach number (the analysis's section),
// held at the largest lift coefficient; its drag is the case's drag-to-lift
// ratio times the lift. The tip loss is the analysis's form of Prandtl's
// factor, exp(-B (R - r) / (2 r sin phi)) at the local inflow angle, so that
// every station of the blade is a solution of the analysis's blade-element
// and momentum equations at the design point: the analysis gives back the
// design's inflow, loads and totals. The displacement velocity is solved
// (TOMS 748) for the thrust integrated by the analysis's rule (OperatingPoint.h).
//
// With polars, each station's lift coefficient and drag-to-lift ratio are
// those of the polars' best lift-to-drag point (within the angles they
// tabulate) at the station's Reynolds number, of its chord at its resultant
// speed, and Mach number, as the analysis evaluates them (TabulatedSection);
// the Reynolds numbers are iterated with the design until they settle. The
// blade is then analysed with those polars.
//
// Throws Refusal, with a sentence for the user, when the case
// cannot be computed, when the airspeed is not above 0, when the angle above
// zero lift or the drag is not positive, when the hub is not inside the
// blade, when no blade of that diameter and blade count gives the drag as
// thrust at that engine speed, or when the limits are refused
// (CheckBuildableLimits) or given with polars.
OptimumBlade DesignOptimumBlade(const CPropellerCase& propellerCase,
                                const OptimumOptions& options = {});
