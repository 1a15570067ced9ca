#include "cli/NumberGiven.h"

#include <string>

const CLI::Validator& NumberGiven()
{
    static const CLI::Validator check(
        [](const std::string& text) {
            return text.empty() ? std::string("Please enter a number.") : std::string();
        },
        "");
    return check;
}
