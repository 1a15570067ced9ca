#pragma once

#include "analysis/AnalysedPropeller.h"
#include "bladefiles/Polar.h"

#include <span>
#include <string>
#include <vector>

// A section a blade is made of from a radius on: its polars, at several
// Reynolds numbers, of one aerofoil at one thickness.
struct SectionAlongSpan {
    double radius = 0.0;        // m
    std::vector<Polar> polars;  // as TabulatedSection takes them
};

// Gives the propeller its sections along the span: each blade section takes
// the coefficients of the two named sections whose radii it lies between,
// blended linearly in the radius, and inboard of the first or outboard of the
// last that section alone. One section is the whole blade's, as UsePolars.
// The sections are ordered by radius here; two at one radius, or none, throw
// Refusal; each section's polars as TabulatedSection does.
void UseSectionsAlongSpan(AnalysedPropeller& propeller, std::vector<SectionAlongSpan> sections);
