#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// What the user asked cannot be done: what() is the sentence that says why,
// shown to the user as it stands. A programming fault (a standard-library
// exception, a broken invariant) is never a Refusal, so the front ends show a
// refusal as a refusal and anything else as a fault of Tavra's own.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a front end shows for an exception it caught: a refusal's own
// sentence, or for anything else "Tavra failed: " and what it says, so that a
// fault never reads as a verdict on the user's case.
inline std::string ShownMessage(const std::exception& error)
{
    if (dynamic_cast<const Refusal*>(&error) != nullptr)
        return error.what();
    std::string message = "Tavra failed: ";
    message.append(error.what());
    return message;
}
