#pragma once

#include "drawing/Drawing.h"

#include <string>
#include <string_view>

// How far a drawn text reaches from its baseline, in ems: above it (accented
// capitals included) and below it (descenders). Generous for the usual
// monospaced fonts, so that a text kept inside a box stays inside when drawn.
inline constexpr double kTextAscentPerEm = 0.95;
inline constexpr double kTextDescentPerEm = 0.3;

// Width in mm of a UTF-8 text set at size (mm): characters x advance.
double TextWidth(std::string_view text, double size);

// The text with every control character (C0, DEL, C1) and every malformed
// byte replaced by '?', so that it draws as one line the same everywhere.
std::string PrintableText(std::string_view text);

// The text as it fits into maxWidth mm at size: unchanged when it fits,
// otherwise cut and ended with "...". Empty when not even that fits.
std::string FitText(std::string_view text, double size, double maxWidth);
