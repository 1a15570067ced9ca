#pragma once

#include <optional>
#include <string_view>

enum class SolidFileFormat {
    stl,   // binary STL of the tessellation (MeshOfSolid)
    step,  // STEP AP214, the exact solid
};

// The format a file name's extension asks for: .stl, or .step / .stp (any
// case); empty for any other.
std::optional<SolidFileFormat> SolidFileFormatFor(std::string_view path);
