#pragma once

#include <optional>
#include <string>
#include <string_view>

// A dialog's field holds at most 31 characters, and the input rules read no
// more. The command line hands over the whole text, so a longer one is
// refused rather than cut: nothing after the 31st character goes unread
// ("25.0000000000000000000000000000xyz" would otherwise read as 25).
// "Please enter at most 31 characters." for a longer text; empty otherwise.
std::optional<std::string> WhyEntryTooLong(std::string_view text);
