#pragma once

#include "analysis/DesignCheck.h"
#include "analysis/PerformanceSweep.h"
#include "optimum/OptimumBlade.h"
#include "optimum/PitchTrim.h"

#include <optional>
#include <string>
#include <vector>

class CTavrinDoc;

// A document's two blades side by side, as the optimum-blade window and the
// performance window show them: the optimum blade with its analysed design
// check, and the pitch trim of the report's blade. Worked out once per
// recompute.
struct DocumentOptimum {
    std::string refusal;  // why the case has no optimum blade, a sentence; empty when it has
    OptimumBlade blade;
    DesignCheck check;    // the optimum blade analysed at the design point
    std::optional<PitchTrim> trim;  // of the report's blade; none when it cannot be trimmed
    std::string trimText;  // the trim's sentence, or why there is none

    bool Designed() const { return refusal.empty(); }
};

DocumentOptimum OptimumOfDocument(const CTavrinDoc& document);

// The optimum blade's standard sweeps (as the performance window's), or
// none where it has no optimum blade.
struct OptimumSweeps {
    std::vector<SweepPoint> airspeedSweep;
    std::vector<SweepPoint> engineSpeedSweep;
};
OptimumSweeps OptimumSweepsOf(const DocumentOptimum& optimum);
