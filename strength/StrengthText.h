#pragma once

#include "strength/BladeStrength.h"
#include "strength/StrengthJudgement.h"

#include <optional>
#include <string>

// The sentences every place a blade leaves Tavra says about its strength, in
// a builder's words; numbers in the C locale whatever the user's.

// Where the blade was judged (the worse of the two points, or the point
// given), what its least safety factor is there, where it sits and the
// engine speed that breaks it, in the named material (as Material::name).
// Always said, whatever the factor.
std::string StrengthSummary(const BladeStrength& strength, JudgedPoint point,
                            const std::string& material);
// The same of the worse point.
std::string StrengthSummary(const JudgedStrength& judged, const std::string& material);

// The warning for a blade whose least safety factor is below the margin (a
// number above 0), with what a builder can do about it; none when it keeps
// the margin.
std::optional<std::string> StrengthWarning(const BladeStrength& strength,
                                           const std::string& material, double margin);
// The same of the worse point.
std::optional<std::string> StrengthWarning(const JudgedStrength& judged, const std::string& material,
                                           double margin);

// The warning for blades that overlap: where the blades' chords together are
// longer than the circle at their radius (a solidity B c / (2 pi r) above 1),
// at the station where they overlap most; none where they do not.
std::optional<std::string> SolidityWarning(const StrengthBlade& blade);

// An engine speed (rev/s) in rev/min as a builder reads it: whole, with
// thousands grouped ("24,000"); with `near`, to two significant figures.
std::string RevPerMinText(double engineSpeed, bool near = false);
