#include "solidplan/SolidFileFormat.h"

#include <cctype>
#include <string>

std::optional<SolidFileFormat> SolidFileFormatFor(std::string_view path)
{
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.')
        return std::nullopt;
    std::string extension;
    for (char c : path.substr(dot + 1))
        extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "stl")
        return SolidFileFormat::stl;
    if (extension == "step" || extension == "stp")
        return SolidFileFormat::step;
    return std::nullopt;
}
