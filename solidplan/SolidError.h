#pragma once

#include <stdexcept>

// The propeller's solid model could not be made or written; what() is the
// reason, one or two sentences for the user, naming the file, line or value
// that was wrong.
class CSolidModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
