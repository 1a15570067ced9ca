#pragma once

#include <optional>
#include <string>
#include <string_view>

// A range of values in equal steps, read from the command line: a design
// sweep's input in the dialogs' units, or the off-design analysis's
// airspeeds and engine speeds.
struct SweepRange {
    double from;
    double to;
    double step;
};

// The most values one sweep may have.
inline constexpr double kMaxSweepValues = 10'000'000;

// Reads FROM, TO and STEP by the input rules' number syntax, each of at most
// 31 characters. A message ("FROM: Please enter a number.", or what is wrong
// with the three together) when they do not make a sweep: all three finite, STEP
// positive, TO not below FROM, and at most kMaxSweepValues values.
struct SweepRangeResult {
    std::optional<SweepRange> range;
    std::string message;
};
SweepRangeResult ReadSweepRange(std::string_view from, std::string_view to, std::string_view step);
