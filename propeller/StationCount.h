#pragma once

#include <cstdint>

// Number of blade stations for a diameter and a station spacing (both m):
// the half diameter over the spacing, rounded up (an exact quotient is not
// raised), less the whole spacings within the 5 mm hub radius where no
// station is computed. Returned as a double so that any input, however far
// outside the sensible ranges, gives a defined figure (possibly negative,
// infinite or NaN).
double RequiredStationCount(double diameter, double stationSpacing);

// The count as the case stores it: exact for 0 .. 2^32-1; a negative or NaN
// count is stored as 0, a larger one as the largest unsigned 32-bit value.
std::uint32_t StationCountAsStored(double count);
