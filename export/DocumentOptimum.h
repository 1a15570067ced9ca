#pragma once

#include "analysis/DesignCheck.h"
#include "analysis/PerformanceSweep.h"
#include "optimum/OptimumBlade.h"
#include "optimum/PitchTrim.h"

#include <optional>
#include <string>
#include <vector>

class CTavrinDoc;

// The limits of the optimum blade a document keeps while it is open, among
// its parts (not saved with the case, whose file stays as it is): without
// limits, the minimum-induced-loss blade; with them, the buildable optimum
// from the hub radius. Every window and export of the document's optimum
// blade takes it from here, so that they all show one blade.
struct OptimumLimitsChoice {
    std::optional<BuildableLimits> limits;
    double hubRadius = kHubCutoffRadius;  // m
};
const OptimumLimitsChoice& OptimumLimitsOf(const CTavrinDoc& document);
// Keeps the choice; the caller tells the document's windows.
void SetOptimumLimits(CTavrinDoc& document, const OptimumLimitsChoice& choice);

// The choice in words for the windows, with the blade's ThinSectionsWarning
// after it where it is too thin (against printing's 0.8 mm without limits):
// "The minimum-induced-loss blade, without the limits of making it. The
// optimum blade is thinner than ..." or "The buildable optimum: at least
// 0.8 mm thick and 0 mm wide from a hub radius of 5 mm, in PLA with a
// least safety factor of 2 (2.00 at rest at 24000 rev/min, at 70 mm from
// the axis).", the figures in brackets those of the blade when given.
std::string OptimumLimitsText(const OptimumLimitsChoice& choice, const OptimumBlade* blade);

// The design's options of the document's choice.
OptimumOptions OptimumOptionsOf(const CTavrinDoc& document);

// The document's optimum blade with its limits. Throws Refusal with the reason
// where the case has none.
OptimumBlade DocumentOptimumBlade(const CTavrinDoc& document);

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
