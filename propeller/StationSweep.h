#pragma once

#include "propeller/BladeStation.h"

#include <array>
#include <cstddef>

class CPropellerCase;

// Capacity of a document's station table.
inline constexpr std::size_t kMaxStations = 100;
using StationTable = std::array<CBladeStation, kMaxStations>;

// Upper bound on the radius steps of one sweep, so that a spacing that makes
// no progress (zero, NaN, or far below a rounding step) cannot hang it.
inline constexpr std::size_t kMaxSweepSteps = 1'000'000;

// Walks outward from the hub by repeated addition of the station spacing,
// capped at the tip radius, skipping radii of 5 mm or less, and computes
// records 0, 1, ... of the table until the case's station count is reached.
// Never writes past the table and always terminates; returns the number of
// records computed (the case's count when the case is computable).
std::size_t SweepStations(const CPropellerCase& propellerCase, StationTable& stations);

// The radii (m) of the records SweepStations computes, in their order, by the
// same walk; returns how many. For a figure of one station, such as the tip,
// without computing the others.
using StationRadii = std::array<double, kMaxStations>;
std::size_t SweepRadii(const CPropellerCase& propellerCase, StationRadii& radii);
