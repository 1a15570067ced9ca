#pragma once

#include <ctime>
#include <string>
#include <string_view>

// Formats a time on local time with strftime's conversions, always with the
// C locale's English day and month names whatever the process locale, and
// with "%z" giving the time zone's name (as "%Z"), not a numeric offset.
// Empty when the local time cannot be formed or the result exceeds 127 bytes.
std::string FormatLocalTime(std::time_t time, std::string_view format);
