#pragma once

#include "strength/BladeStrength.h"
#include "strength/StrengthJudgement.h"

#include <vector>

// The colour of each vertex of a propeller's mesh (positions in mm, x y z
// after each other, the axis along z) by the safety factor of its blade at
// the vertex's distance from the axis: red where it breaks (1 or less),
// through orange and yellow to the margin, green from the margin on; the hub
// (inside the blade's root) grey. Three floats, red green blue from 0 to 1,
// per vertex.
std::vector<float> SafetyFactorColours(const std::vector<float>& positions,
                                       const StrengthBlade& blade, const JudgedStrength& judged,
                                       double margin);

struct Rgb {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
};

// The hub's colour, and the colour of one safety factor, as above.
inline constexpr Rgb kHubColour{0.62f, 0.62f, 0.64f};
Rgb SafetyFactorColour(double factor, double margin);
