#pragma once

#include "document/TavrinDoc.h"

#include <memory>

// Documents the template tests draw, each recomputed after its change.
std::unique_ptr<CTavrinDoc> DefaultDocument();
// A 500 mm blade: 49 stations over 250 mm, longer than an A4 page is wide.
std::unique_ptr<CTavrinDoc> LongBladeDocument();
// A slow 500 mm propeller whose root chord (about a metre) is far taller than a page.
std::unique_ptr<CTavrinDoc> HugeChordDocument();
// A fast flight at a low engine speed: the inner stations' blade angles lie
// beyond 90 degrees from the section's design angle, so they are negative.
std::unique_ptr<CTavrinDoc> NegativeBladeAngleDocument();
