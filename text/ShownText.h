#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A file's bytes as a message shows them: printable ASCII as it is, every
// other byte as \xNN (so that no file can send a terminal its escapes), and
// at most `limit` bytes of it, "..." marking the cut.
std::string ShownText(std::string_view bytes, std::size_t limit = 40);
