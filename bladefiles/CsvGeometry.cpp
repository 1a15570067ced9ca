#include "bladefiles/BladeFileError.h"
#include "bladefiles/GeometryFormats.h"
#include "bladefiles/TextFile.h"

#include <fmt/format.h>

#include "numerics/Constants.h"
#include <optional>

namespace {

constexpr std::string_view kColumns[3] = {"radius_mm", "chord_mm", "blade_angle_deg"};

std::optional<std::size_t> ColumnOf(const std::vector<std::string_view>& header, std::string_view name)
{
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name)
            return i;
    return std::nullopt;
}

}  // namespace

std::size_t FindCsvHeader(const std::vector<std::string_view>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsBlank(lines[i]))
            continue;
        // A CSV header names its columns with commas between; a one-column
        // CSV cannot hold a blade.
        return lines[i].find(',') != std::string_view::npos ? i + 1 : 0;
    }
    return 0;
}

std::vector<ReadStation> ReadCsvGeometry(const std::vector<std::string_view>& lines,
                                         std::size_t headerLine, const std::filesystem::path& file)
{
    const std::vector<std::string_view> header = SplitCsvFields(lines[headerLine - 1]);
    std::size_t columns[3] = {};
    for (std::size_t c = 0; c < 3; ++c) {
        const std::optional<std::size_t> column = ColumnOf(header, kColumns[c]);
        if (!column)
            throw BladeFileError(file, headerLine,
                                 fmt::format("the CSV header has no column {}", kColumns[c]));
        columns[c] = *column;
    }

    std::vector<ReadStation> stations;
    for (std::size_t i = headerLine; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        if (IsBlank(lines[i]))
            continue;
        const std::vector<std::string_view> fields = SplitCsvFields(lines[i]);
        if (fields.size() != header.size())
            throw BladeFileError(file, line,
                                 fmt::format("expected {} columns as the header names, found {}",
                                             header.size(), fields.size()));
        const double radius = ParseNumber(fields[columns[0]], file, line);
        const double chord = ParseNumber(fields[columns[1]], file, line);
        const double angle = ParseNumber(fields[columns[2]], file, line);
        stations.push_back({{radius / 1000.0, chord / 1000.0, angle * kRadiansPerDegree}, line});
    }
    if (stations.empty())
        throw BladeFileError(file, headerLine, "no rows under the CSV header");
    return stations;
}
