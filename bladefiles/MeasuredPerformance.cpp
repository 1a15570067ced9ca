#include "bladefiles/MeasuredPerformance.h"

#include "bladefiles/BladeFileError.h"
#include "bladefiles/TextFile.h"

#include <fmt/format.h>

#include <array>

namespace {

// The rows of numbers under a header of the given column names; blank lines
// are skipped.
template <std::size_t N>
struct TableRow {
    std::array<double, N> values;
    std::size_t line;
};

template <std::size_t N>
std::vector<TableRow<N>> ReadTable(const std::filesystem::path& file,
                                             const std::array<std::string_view, N>& names)
{
    const std::string text = ReadBladeFileText(file);
    const std::vector<std::string_view> lines = SplitLines(text);
    const std::string header = fmt::format("{}", fmt::join(names, " "));

    std::size_t i = 0;
    while (i < lines.size() && IsBlank(lines[i]))
        ++i;
    if (i == lines.size())
        throw BladeFileError(file, "holds only blank lines");
    const std::vector<std::string_view> fields = SplitFields(lines[i]);
    bool isHeader = fields.size() == N;
    for (std::size_t c = 0; isHeader && c < N; ++c)
        isHeader = EqualsIgnoringCase(fields[c], names[c]);
    if (!isHeader)
        throw BladeFileError(file, i + 1, fmt::format("expected the header \"{}\"", header));
    const std::size_t headerLine = i + 1;

    std::vector<TableRow<N>> rows;
    for (++i; i < lines.size(); ++i) {
        if (IsBlank(lines[i]))
            continue;
        const std::size_t line = i + 1;
        const std::vector<std::string_view> row = SplitFields(lines[i]);
        if (row.size() != N)
            throw BladeFileError(file, line,
                                 fmt::format("expected {} columns ({}), found {}", N, header, row.size()));
        std::array<double, N> values{};
        for (std::size_t c = 0; c < N; ++c)
            values[c] = ParseNumber(row[c], file, line);
        rows.push_back({values, line});
    }
    if (rows.empty())
        throw BladeFileError(file, headerLine, fmt::format("no rows under the header \"{}\"", header));
    return rows;
}

// The last run of digits in the file's name without its extension.
double EngineSpeedFromName(const std::filesystem::path& file)
{
    const std::string stem = file.stem().string();
    std::size_t end = stem.size();
    while (end > 0 && (stem[end - 1] < '0' || stem[end - 1] > '9'))
        --end;
    std::size_t start = end;
    while (start > 0 && stem[start - 1] >= '0' && stem[start - 1] <= '9')
        --start;
    if (start == end)
        throw BladeFileError(file, "has no engine speed in its name (the rev/min as its last number, "
                                   "as in _4011.txt)");
    double rpm = 0.0;
    for (std::size_t k = start; k < end; ++k)
        rpm = rpm * 10.0 + static_cast<double>(stem[k] - '0');
    if (!(rpm > 0.0) || end - start > 9)
        throw BladeFileError(file, fmt::format("the engine speed {} in its name is not a positive rev/min",
                                               stem.substr(start, end - start)));
    return rpm;
}

}  // namespace

MeasuredRun ReadMeasuredRun(const std::filesystem::path& file)
{
    const std::vector<TableRow<4>> rows = ReadTable<4>(file, {"J", "CT", "CP", "eta"});
    MeasuredRun run{EngineSpeedFromName(file), {}, file.string()};
    for (const TableRow<4>& row : rows)
        run.points.push_back({row.values[0], row.values[1], row.values[2], row.values[3]});
    return run;
}

MeasuredStatic ReadMeasuredStatic(const std::filesystem::path& file)
{
    MeasuredStatic measured{{}, file.string()};
    for (const auto& [row, line] : ReadTable<3>(file, {"RPM", "CT", "CP"})) {
        if (!(row[0] > 0.0))
            throw BladeFileError(file, line, fmt::format("engine speed {} rpm is not positive", row[0]));
        measured.points.push_back({row[0], row[1], row[2]});
    }
    return measured;
}

MeasuredPerformance ReadMeasuredPerformance(const std::filesystem::path& file)
{
    const std::string text = ReadBladeFileText(file);
    for (const std::string_view line : SplitLines(text)) {
        if (IsBlank(line))
            continue;
        const std::vector<std::string_view> fields = SplitFields(line);
        if (!fields.empty() && EqualsIgnoringCase(fields.front(), "RPM"))
            return ReadMeasuredStatic(file);
        break;
    }
    return ReadMeasuredRun(file);
}
