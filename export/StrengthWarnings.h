#pragma once

#include "export/BladeToJudge.h"
#include "strength/Material.h"

#include <string>
#include <vector>

// What every export of a blade warns of about its strength, in a builder's
// words: its least safety factor below the margin at the worse of rest at
// the design engine speed and the design point, in the material; blades
// that overlap. None for a blade that keeps the margin. Throws Refusal as
// JudgeStrength does.
std::vector<std::string> StrengthWarningsOf(const BladeToJudge& blade, const Material& material,
                                            double margin);
