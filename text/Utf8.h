#pragma once

#include <string>
#include <string_view>

// UTF-8 as names and texts carry it at the edges. Decoding never fails: a byte that
// does not begin a well-formed sequence (overlong, surrogate, beyond
// U+10FFFF, cut short) becomes U+FFFD.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
