#pragma once

#include "bladefiles/BladeGeometry.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

// The readers of the three geometry formats, behind ReadBladeGeometry. Each
// gets the file's lines and returns its stations in m and rad, each with the
// line it came from; the checks every format shares follow in
// CheckedGeometry.

struct ReadStation {
    GeometryStation station;
    std::size_t line;  // 1-based
};

inline constexpr double kMetresPerInch = 0.0254;

// The 1-based line of the header "r/R c/R beta", or 0.
std::size_t FindUiucHeader(const std::vector<std::string_view>& lines);
std::vector<ReadStation> ReadUiucGeometry(const std::vector<std::string_view>& lines,
                                          std::size_t headerLine, double tipRadius,
                                          const std::filesystem::path& file);

// The 1-based line of the header "STATION CHORD ... TWIST ...", or 0.
std::size_t FindPe0Header(const std::vector<std::string_view>& lines);
std::vector<ReadStation> ReadPe0Geometry(const std::vector<std::string_view>& lines,
                                         std::size_t headerLine, const std::filesystem::path& file);

// The sections a .PE0 file names below its "AIRFOIL SECTIONS" heading, lines
// such as " AIRFOIL1:  4.90, E63   (Transition Start, Airfoil 1)" (radius in
// inches, then the name). The list is the user's information only, so a line
// that does not read so is passed over rather than refused.
std::vector<NamedSection> ReadPe0Sections(const std::vector<std::string_view>& lines);

// The 1-based line of a CSV header holding radius_mm, chord_mm and
// blade_angle_deg, or 0.
std::size_t FindCsvHeader(const std::vector<std::string_view>& lines);
std::vector<ReadStation> ReadCsvGeometry(const std::vector<std::string_view>& lines,
                                         std::size_t headerLine, const std::filesystem::path& file);
