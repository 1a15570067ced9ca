#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Longest prefix of the case name (in bytes) that starts a report file name.
inline constexpr std::size_t kReportNamePrefixLength = 16;

// The first 16 bytes of the case name (all of it when shorter).
std::string ReportNamePrefix(std::string_view caseName);

// The text report's plain file name "<prefix><counter in hex, 2+ digits>.txt".
// Characters no file name may hold on Linux or Windows (/ \ : * ? " < > | and
// control characters) become '_', and a prefix of "." or ".." becomes
// underscores, so the file always lands in the current working directory;
// a leading '.' becomes '_' too, so the file is never hidden.
std::string ReportFileName(std::string_view prefix, std::int32_t counter);
