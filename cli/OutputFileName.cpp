#include "cli/OutputFileName.h"

#include <string>

const CLI::Validator& OutputFileName()
{
    static const CLI::Validator check(
        [](const std::string& text) {
            if (text.empty())
                return std::string("the file name is empty");
            if (text.front() == '-')
                return "the file name " + text + " starts with '-'; write ./" + text +
                       " to mean a file of that name";
            return std::string();
        },
        "");
    return check;
}
