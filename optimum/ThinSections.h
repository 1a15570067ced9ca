#pragma once

#include "optimum/BuildableLimits.h"

#include <optional>
#include <string>

struct OptimumBlade;

// The warning for an optimum blade thinner somewhere than the limits' least
// thickness, its sections at the limits' thickness ratios: where, and how
// thin at its thinnest, for a builder to act on; none where it is thick
// enough (the buildable optimum always is). The tip, where the unconstrained
// blade's chord runs out, is left out.
std::optional<std::string> ThinSectionsWarning(const OptimumBlade& blade,
                                               const BuildableLimits& limits);
