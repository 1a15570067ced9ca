#include "bladefiles/BladeFileError.h"
#include "bladefiles/GeometryFormats.h"
#include "bladefiles/TextFile.h"

#include "numerics/Constants.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

// The maker's geometry table: a header line of column names, a line of their
// units, a blank line, then one row of numbers per station up to the next
// blank line. STATION is the radius (in), CHORD the chord between the leading
// and trailing edges' mould parting lines (in), TWIST the angle of that chord
// line to the plane of rotation (deg); the other columns (three pitches,
// sweep, thickness, area, centroid) are not needed here.

namespace {

std::optional<std::size_t> ColumnOf(const std::vector<std::string_view>& header, std::string_view name)
{
    for (std::size_t i = 0; i < header.size(); ++i)
        if (EqualsIgnoringCase(header[i], name))
            return i;
    return std::nullopt;
}

bool IsPe0Header(const std::vector<std::string_view>& fields)
{
    return !fields.empty() && EqualsIgnoringCase(fields[0], "STATION") && ColumnOf(fields, "CHORD") &&
           ColumnOf(fields, "TWIST");
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsPrintableName(std::string_view name)
{
    constexpr std::size_t kLongestName = 40;
    return !name.empty() && name.size() <= kLongestName &&
           std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c <= '~'; });
}

// " AIRFOIL1:  4.90, E63   (Transition Start, Airfoil 1)": radius and name.
std::optional<NamedSection> ReadSectionLine(std::string_view line)
{
    line = Trimmed(line);
    constexpr std::string_view kKey = "AIRFOIL";
    if (line.size() <= kKey.size() || !EqualsIgnoringCase(line.substr(0, kKey.size()), kKey))
        return std::nullopt;
    const std::size_t colon = line.find(':');
    const std::size_t comma = line.find(',');
    if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon)
        return std::nullopt;
    const std::string_view number = Trimmed(line.substr(colon + 1, comma - colon - 1));
    double inches = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), inches);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(inches) ||
        !(inches > 0.0))
        return std::nullopt;
    const std::string_view rest = Trimmed(line.substr(comma + 1));
    const std::string_view name = rest.substr(0, rest.find_first_of(" \t("));
    if (!IsPrintableName(name))
        return std::nullopt;
    return NamedSection{std::string(name), inches * kMetresPerInch};
}

}  // namespace

std::vector<NamedSection> ReadPe0Sections(const std::vector<std::string_view>& lines)
{
    const auto heading = std::find_if(lines.begin(), lines.end(), [](std::string_view line) {
        return line.find("AIRFOIL SECTIONS") != std::string_view::npos;
    });
    std::vector<NamedSection> sections;
    if (heading == lines.end())
        return sections;
    // Up to the next "----- ... -----" heading.
    for (auto line = heading + 1; line != lines.end() && line->find("-----") == std::string_view::npos;
         ++line)
        if (std::optional<NamedSection> section = ReadSectionLine(*line))
            sections.push_back(std::move(*section));
    return sections;
}

std::size_t FindPe0Header(const std::vector<std::string_view>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (IsPe0Header(SplitFields(lines[i])))
            return i + 1;
    return 0;
}

std::vector<ReadStation> ReadPe0Geometry(const std::vector<std::string_view>& lines,
                                         std::size_t headerLine, const std::filesystem::path& file)
{
    const std::vector<std::string_view> header = SplitFields(lines[headerLine - 1]);
    const std::size_t chordColumn = *ColumnOf(header, "CHORD");
    const std::size_t twistColumn = *ColumnOf(header, "TWIST");
    // "THICKNESS" over "RATIO" on the units line: the section's thickness ratio.
    const std::optional<std::size_t> thicknessColumn = ColumnOf(header, "THICKNESS");

    std::size_t i = headerLine;
    // The units line, "(IN) (IN) (QUOTED) ...".
    if (i < lines.size()) {
        const std::vector<std::string_view> units = SplitFields(lines[i]);
        if (!units.empty() && units[0].front() == '(')
            ++i;
    }
    while (i < lines.size() && IsBlank(lines[i]))
        ++i;

    std::vector<ReadStation> stations;
    for (; i < lines.size() && !IsBlank(lines[i]); ++i) {
        const std::size_t line = i + 1;
        const std::vector<std::string_view> fields = SplitFields(lines[i]);
        if (fields.size() != header.size())
            throw BladeFileError(file, line,
                                 fmt::format("expected {} columns as the table's header names, found {}",
                                             header.size(), fields.size()));
        double values[3] = {};
        double thickness = 0.0;
        const std::size_t columns[3] = {0, chordColumn, twistColumn};
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const double value = ParseNumber(fields[k], file, line);
            for (std::size_t c = 0; c < 3; ++c)
                if (columns[c] == k)
                    values[c] = value;
            if (thicknessColumn == k && value > 0.0 && value < 1.0)
                thickness = value;
        }
        stations.push_back({{values[0] * kMetresPerInch, values[1] * kMetresPerInch,
                             values[2] * kRadiansPerDegree, thickness},
                            line});
    }
    if (stations.empty())
        throw BladeFileError(file, headerLine, "no rows under the geometry table's header");
    return stations;
}
