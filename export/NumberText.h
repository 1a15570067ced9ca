#pragma once

#include <span>
#include <string>

// Appends the shortest text that reads back as the same double, as
// std::to_chars writes it (locale-free): "0.125", "1e-07", "100". A
// non-finite value is written as "nan" (whatever the sign bit of the NaN),
// "inf" or "-inf".
void AppendShortest(std::string& out, double value);
std::string ShortestText(double value);

// The same written at out, which has room for kShortestTextSize characters;
// returns the end of what it wrote. For writers of many numbers at a time.
inline constexpr std::size_t kShortestTextSize = 32;
char* WriteShortest(char* out, double value);

// One CSV row: the values in their shortest form, separated by commas, then
// a line end.
void AppendCsvRow(std::string& out, std::span<const double> values);
