#pragma once

#include "optimum/BuildableLimits.h"
#include "strength/BladeStrength.h"

#include <cstddef>

struct OptimumBlade;

// The optimum blade as its strength sees it: every station, the tip's too,
// with its chord and blade angle and the section the limits assume there
// (the solid model's NACA 4412 at the limits' thickness ratio at that radius).
StrengthBlade StrengthBladeOf(const OptimumBlade& blade, const BuildableLimits& limits);

// A blade's strength at the two points the buildable optimum keeps its margin
// at: at rest at the design engine speed (usually the worse: the sections
// stalled, the thrust large) and at the design point.
struct JudgedStrength {
    BladeStrength atRest;
    BladeStrength designPoint;

    // The point with the smaller least safety factor.
    const BladeStrength& Worse() const;
    // The smaller of the two points' safety factors at a station.
    double SafetyFactorAt(std::size_t station) const;
};

// Analyses the blade at both points and judges it in the material; throws
// Refusal as StrengthAt does.
JudgedStrength JudgeStrength(const OptimumBlade& blade, const StrengthBlade& strengthBlade,
                             const Material& material);

// The same with the design point's analysis given: a blade widened at the
// minimum-loss circulation carries the same loads there.
JudgedStrength JudgeStrength(const OptimumBlade& blade, const StrengthBlade& strengthBlade,
                             const Material& material, const PerformancePoint& designPoint);
