#pragma once

#include <string>
#include <string_view>

// Case names and report text are held in Windows-1252, the 8-bit character
// set case files carry their names in. These convert at the edges: to UTF-8
// for file names and the screen, and from UTF-16 or UTF-8 input, where a
// character that Windows-1252 cannot hold becomes '?'.
std::string Windows1252ToUtf8(std::string_view text);
std::string Utf8ToWindows1252(std::string_view text);
std::string Utf16ToWindows1252(std::u16string_view text);
