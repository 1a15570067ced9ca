#pragma once

#include "analysis/AnalysedPropeller.h"
#include "bladefiles/BladeGeometry.h"
#include "bladefiles/Polar.h"

#include <cstdint>
#include <optional>
#include <span>

// The air an analysis works in, as a case states it: sea level, 15 degrees C,
// dry unless told otherwise.
struct AnalysisAir {
    double pressureAltitudeKm = 0.0;
    double temperatureC = 15.0;
    double humidityPercent = 0.0;
};

// Density, speed of sound and kinematic viscosity of that air, worked out as
// a case works out its own (the standard atmosphere at the pressure altitude,
// the given temperature and humidity; the density of the moist air, so that
// humidity counts, which is the dry air's when dry).
// Throws Refusal for values that are not finite or a
// temperature at or below absolute zero.
void SetAir(AnalysedPropeller& propeller, const AnalysisAir& air);

// The kinematic viscosity (m^2/s) of a computed case's air.
double KinematicViscosityOf(double inverseKinematicViscosity);

// The blade's aspect ratio for the post-stall model: its span from the hub
// radius to the tip over its mean chord (the chord integrated over the span,
// by the trapezoidal rule over the sections, over the span).
double BladeAspectRatio(const AnalysedPropeller& propeller);

// Replaces the propeller's section by the polars (TabulatedSection.h), for
// the blade's own aspect ratio. Throws Refusal as
// TabulatedSection does.
void UsePolars(AnalysedPropeller& propeller, std::span<const Polar> polars);

// A propeller from a blade read from a file: its sections from the hub radius
// (default the first station's; stations inboard of it are left out, and a
// station of no chord at the tip, where the blade carries no load anyway),
// `blades` alike, with Prandtl's tip and hub loss, sections from the polars,
// in the given air. It has no aircraft (drag area 0) and no design point.
// Throws Refusal, with a sentence for the user, for a hub
// outside the blade, no blades, or what CheckAnalysable or UsePolars refuse.
AnalysedPropeller ImportedPropeller(const BladeGeometry& geometry, std::uint32_t blades,
                                    std::optional<double> hubRadius,
                                    std::span<const Polar> polars,
                                    const AnalysisAir& air = AnalysisAir{});

// The same blade without its sections, for the caller to give them
// (UseSectionsAlongSpan) before it is analysed.
AnalysedPropeller ImportedBlade(const BladeGeometry& geometry, std::uint32_t blades,
                                std::optional<double> hubRadius,
                                const AnalysisAir& air = AnalysisAir{});
