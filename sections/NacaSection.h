#pragma once

#include "sections/SectionPoint.h"

#include <optional>
#include <string_view>
#include <vector>

// A NACA four-digit section MPXX: maximum camber M % of the chord at P tenths
// of the chord from the leading edge, thickness XX % of the chord.
struct NacaFourDigit {
    int camber = 4;     // M, percent
    int position = 4;   // P, tenths
    int thickness = 12; // XX, percent
};

// "naca4412" (any case) as its digits; empty for any other text, and for a
// cambered section without a position of the camber ("naca4012") or one with
// no thickness ("naca4400").
std::optional<NacaFourDigit> ParseNacaName(std::string_view name);

// A NACA five-digit section LPSXX with the standard (not reflexed) mean
// line: design lift coefficient 0.15 L, maximum camber at P/20 of the chord,
// thickness XX % of the chord.
struct NacaFiveDigit {
    int designLift = 2; // L, in 0.15 of lift coefficient
    int position = 3;   // P, in twentieths, 1 to 5
    int thickness = 12; // XX, percent
};

// "naca23012" (any case) as its digits; empty for any other text, and for a
// reflexed mean line (S = 1), a position outside 1 to 5, no design lift or no
// thickness.
std::optional<NacaFiveDigit> ParseNacaFiveDigitName(std::string_view name);

// The section's outline from the published formula, at the given thickness
// ratio (which replaces the XX of the name), in the order of a coordinates
// file: from the trailing edge over the upper side to the leading edge and
// back along the lower side; pointsPerSide on each side, spaced closer at
// both edges, the leading edge shared. The trailing edge is open (the
// formula's own small thickness there).
std::vector<SectionPoint> NacaOutline(const NacaFourDigit& section, double thicknessRatio,
                                      int pointsPerSide);
std::vector<SectionPoint> NacaFiveDigitOutline(const NacaFiveDigit& section, double thicknessRatio,
                                      int pointsPerSide);
