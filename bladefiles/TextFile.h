#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The reading road the blade files share: small text files read whole, split
// into lines and whitespace-separated fields, numbers parsed in the C locale.

// Blade files are a few kilobytes; anything this large is not one.
inline constexpr std::size_t kMaxBladeFileBytes = 16u * 1024u * 1024u;

// The whole content of a regular file. Throws BladeFileError when it cannot be
// opened, is a directory or not a regular file (a FIFO is never waited on), is
// larger than kMaxBladeFileBytes, or is empty. A UTF-8 byte order mark at the
// start is dropped.
std::string ReadBladeFileText(const std::filesystem::path& file);

// The lines of a text, "\n" or "\r\n" ended; the last line need not be ended.
std::vector<std::string_view> SplitLines(std::string_view text);

// The fields of a line, separated by spaces and tabs.
std::vector<std::string_view> SplitFields(std::string_view line);

// The fields of a CSV line, separated by commas, each without surrounding
// spaces.
std::vector<std::string_view> SplitCsvFields(std::string_view line);

bool IsBlank(std::string_view line);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// A field as a finite double: the whole field, C locale, an optional leading
// "+". Throws BladeFileError naming the file, the line (1-based) and the field
// (its first 40 bytes, a byte outside printable ASCII as \xNN).
double ParseNumber(std::string_view field, const std::filesystem::path& file, std::size_t line);
