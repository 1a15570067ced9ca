#include "bladefiles/BladeFileError.h"
#include "bladefiles/GeometryFormats.h"
#include "bladefiles/TextFile.h"

#include <fmt/format.h>

#include "numerics/Constants.h"

namespace {

std::size_t FirstNonBlankLine(const std::vector<std::string_view>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsBlank(lines[i]))
            return i + 1;
    return 0;
}

}  // namespace

std::size_t FindUiucHeader(const std::vector<std::string_view>& lines)
{
    const std::size_t first = FirstNonBlankLine(lines);
    if (first == 0)
        return 0;
    const std::vector<std::string_view> fields = SplitFields(lines[first - 1]);
    const bool isHeader = fields.size() == 3 && EqualsIgnoringCase(fields[0], "r/R") &&
                          EqualsIgnoringCase(fields[1], "c/R") && EqualsIgnoringCase(fields[2], "beta");
    return isHeader ? first : 0;
}

std::vector<ReadStation> ReadUiucGeometry(const std::vector<std::string_view>& lines,
                                          std::size_t headerLine, double tipRadius,
                                          const std::filesystem::path& file)
{
    std::vector<ReadStation> stations;
    for (std::size_t i = headerLine; i < lines.size(); ++i) {
        const std::size_t line = i + 1;
        if (IsBlank(lines[i]))
            continue;
        const std::vector<std::string_view> fields = SplitFields(lines[i]);
        if (fields.size() != 3)
            throw BladeFileError(file, line,
                                 fmt::format("expected 3 columns (r/R c/R beta), found {}", fields.size()));
        const double radiusRatio = ParseNumber(fields[0], file, line);
        const double chordRatio = ParseNumber(fields[1], file, line);
        const double beta = ParseNumber(fields[2], file, line);
        stations.push_back({{radiusRatio * tipRadius, chordRatio * tipRadius,
                             beta * kRadiansPerDegree},
                            line});
    }
    if (stations.empty())
        throw BladeFileError(file, headerLine, "no rows under the header r/R c/R beta");
    return stations;
}
