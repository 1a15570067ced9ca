#pragma once

#include "analysis/AnalysedPropeller.h"
#include "optimum/BuildableLimits.h"
#include "optimum/OptimumBlade.h"
#include "solidplan/SolidOptions.h"
#include "strength/BladeStrength.h"

#include <optional>

class CTavrinDoc;

// A blade to make as its strength judges it: the analysed propeller, whose
// loads it carries, and the blade from the hub's rim (where it leaves the
// solid's hub) to the tip, each station with the section the solid model
// lofts there (the options' section at the loft's thickness ratio, at least
// the options' least thickness).
struct BladeToJudge {
    AnalysedPropeller propeller;
    StrengthBlade blade;
};

// Any analysed blade (the report's, the optimum's) with the solid's options.
// Throws Refusal when the hub's rim is not inside the blade.
BladeToJudge BladeToJudgeOf(AnalysedPropeller propeller, const SolidOptions& options = {});

// The optimum blade: the buildable optimum as its design judged it (from its
// hub radius, each station with the limits' section), the unconstrained one
// with the solid's options as BladeToJudgeOf.
BladeToJudge OptimumBladeToJudge(OptimumBlade blade, const std::optional<BuildableLimits>& limits,
                                 const SolidOptions& options = {});

// The document's designed blade as of its last Recompute. Throws as
// AnalysedDesign and BladeToJudgeOf do.
BladeToJudge DesignedBladeToJudge(const CTavrinDoc& document, const SolidOptions& options = {});
