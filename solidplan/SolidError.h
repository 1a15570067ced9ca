#pragma once

#include "text/Refusal.h"

// The propeller's solid model could not be made or written; what() is the
// reason, one or two sentences for the user, naming the file, line or value
// that was wrong. A refusal: the blade, the options or the file asked for
// cannot be made into a solid, even where the geometry kernel is what gave up.
class CSolidModelError : public Refusal {
public:
    using Refusal::Refusal;
};
