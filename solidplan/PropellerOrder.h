#pragma once

#include "solidplan/BladeDescription.h"
#include "solidplan/SolidOptions.h"

// What a solid model is made of: the blade, the number of blades and the
// options of the hub and the sections.
struct PropellerOrder {
    BladeDescription blade;
    unsigned blades = 2;
    SolidOptions options;
};
