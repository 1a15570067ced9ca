#pragma once

#include "solidplan/PropellerOrder.h"

#include <optional>
#include <string>

// The most memory a solid model may take, MB: `tavra-cli solid`, the export
// and the 3-D window refuse a larger one before the kernel starts.
inline constexpr double kSolidMemoryLimitMb = 2048.0;

// The peak memory of making the propeller's solid (and, given a tolerance in
// mm, its mesh), MB, estimated before the kernel starts. The kernel's fuse
// of the blades grows with the blades and with the square of the blades times
// the stations (blades that crowd each other at the hub intersect); the mesh
// with its triangles, about 440 per blade of 500 mm at a tolerance of 1 mm,
// in proportion to the blade's area over the tolerance. Fitted to the peaks
// of tavra-cli solid (1 to 25 blades, 17 to 100 stations, tolerances 0.002 to
// 0.1 mm: scripts/solid-memory.sh), with a quarter added so that it is
// above each of them.
double EstimatedSolidMemoryMb(const PropellerOrder& order, std::optional<double> meshTolerance);

// Why the propeller's solid is too large to make (its estimate above
// kSolidMemoryLimitMb), as a sentence saying what to change: fewer blades, a
// coarser station spacing or, for a mesh, a coarser tolerance. Empty when it
// is not.
std::optional<std::string> WhySolidTooLarge(const PropellerOrder& order,
                                            std::optional<double> meshTolerance);
