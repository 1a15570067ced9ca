#pragma once

#include "analysis/AnalysedPropeller.h"
#include "sections/SectionPoint.h"
#include "strength/BladeStrength.h"

#include <functional>
#include <vector>

// The outline (in chords, in the order of a coordinates file) the blade is
// made with at a radius (m), where its chord is `chord` (m).
using OutlineAtRadius = std::function<std::vector<SectionPoint>(double radius, double chord)>;

// The blade of an analysed propeller as its strength sees it, from the root
// radius (m: where it leaves the hub) to the tip: a station at the root, its
// chord and blade angle linear between the sections either side (the first
// section's inboard of it), then every section outboard of the root, each
// with its outline. Throws Refusal when the root is not inside the blade.
StrengthBlade StrengthBladeOf(const AnalysedPropeller& propeller, double rootRadius,
                              const OutlineAtRadius& outlineAt);
