#pragma once

#include <stdexcept>

// What the user asked cannot be done: what() is the sentence that says why,
// shown to the user as it stands. A programming fault (a standard-library
// exception, a broken invariant) is never a Refusal, so the front ends show a
// refusal as a refusal and anything else as a fault of Tavra's own.
// It derives from std::invalid_argument only while older catch sites still
// catch that type for refusals; once none does, its base is std::runtime_error.
class Refusal : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
