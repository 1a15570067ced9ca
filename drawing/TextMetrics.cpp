#include "drawing/TextMetrics.h"

#include "text/Utf8.h"

#include <algorithm>
#include <cmath>

double TextWidth(std::string_view text, double size)
{
    return static_cast<double>(DecodeUtf8(text).size()) * kTextAdvancePerEm * size;
}

std::string PrintableText(std::string_view text)
{
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& c : characters)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == kReplacementCharacter)
            c = U'?';
    return EncodeUtf8(characters);
}

std::string FitText(std::string_view text, double size, double maxWidth)
{
    const std::u32string characters = DecodeUtf8(text);
    const double advance = kTextAdvancePerEm * size;
    if (static_cast<double>(characters.size()) * advance <= maxWidth)
        return std::string(text);
    // Fewer than characters.size(), so the conversion is in range.
    const auto fitting = static_cast<std::size_t>(std::max(0.0, std::floor(maxWidth / advance)));
    constexpr std::u32string_view ellipsis = U"...";
    if (fitting < ellipsis.size())
        return {};
    return EncodeUtf8(characters.substr(0, fitting - ellipsis.size())) + "...";
}
