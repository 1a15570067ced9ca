#pragma once

#include "optimum/BuildableLimits.h"
#include "strength/BladeStrength.h"
#include "strength/StrengthJudgement.h"

#include <cstddef>
#include <span>
#include <vector>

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

// The chord each station needs for a safety factor of `aim` at both points
// judged (the blade analysed at rest and at the design point), found from the tip inwards (TOMS 748 at each station) so that each
// station bears the chords found outboard of it: the centrifugal force of
// their areas, the design point's loads as analysed (a blade widened at the
// minimum-loss circulation carries the same loads there) and the loads at
// rest as analysed at the judged blade's chords, growing as the chord to the
// power of the station's `restExponents` (1: the sections' coefficients
// held). A station that holds the `least` safety
// factor at its narrowest chord (what the other limits allow) keeps that;
// none is longer than `longest` (m). A prediction: the blade of these chords
// is judged again.
std::vector<double> ChordsHolding(const StrengthBlade& judgedBlade,
                                  const PerformancePoint& atRest,
                                  const PerformancePoint& designPoint, const Material& material,
                                  std::span<const double> restExponents,
                                  std::span<const double> narrowest, double least, double aim,
                                  double longest);
