#pragma once

#include <bit>
#include <cstdint>

// The mathematical constants and the degree and Celsius conversions every
// layer uses, each defined once. The report prints from the last bits of the
// values computed with them, so each is pinned to its bit pattern.

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kZeroCelsiusInKelvin = 273.15;  // K

static_assert(std::bit_cast<std::uint64_t>(kPi) == 0x400921FB54442D18);
static_assert(std::bit_cast<std::uint64_t>(kTwoPi) == 0x401921FB54442D18);
static_assert(std::bit_cast<std::uint64_t>(kRadiansPerDegree) == 0x3F91DF46A2529D39);
static_assert(std::bit_cast<std::uint64_t>(kDegreesPerRadian) == 0x404CA5DC1A63C1F8);
static_assert(std::bit_cast<std::uint64_t>(kZeroCelsiusInKelvin) == 0x4071126666666666);
