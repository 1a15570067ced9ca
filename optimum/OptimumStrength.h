#pragma once

#include "optimum/BuildableLimits.h"
#include "strength/BladeStrength.h"
#include "strength/StrengthJudgement.h"

#include <cstddef>

struct OptimumBlade;

// The optimum blade as its strength sees it: every station, the tip's too,
// with its chord and blade angle and the section the limits assume there
// (the solid model's NACA 4412 at the limits' thickness ratio at that radius).
StrengthBlade StrengthBladeOf(const OptimumBlade& blade, const BuildableLimits& limits);

// Analyses the blade at both points the buildable optimum keeps its margin at
// (StrengthJudgement.h) and judges it in the material; throws Refusal as
// StrengthAt does.
JudgedStrength JudgeStrength(const OptimumBlade& blade, const StrengthBlade& strengthBlade,
                             const Material& material);

// The same with the design point's analysis given: a blade widened at the
// minimum-loss circulation carries the same loads there.
JudgedStrength JudgeStrength(const OptimumBlade& blade, const StrengthBlade& strengthBlade,
                             const Material& material, const PerformancePoint& designPoint);
