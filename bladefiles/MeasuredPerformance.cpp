#include "bladefiles/MeasuredPerformance.h"

#include "bladefiles/BladeFileError.h"
#include "bladefiles/TextFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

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

// The rev/min at the end of the file's name without its extension, after an
// underscore ("_4011"): nothing else is read as one ("run_-5", "run_4011a").
double EngineSpeedFromName(const std::filesystem::path& file)
{
    const std::string stem = file.stem().string();
    std::size_t start = stem.size();
    while (start > 0 && stem[start - 1] >= '0' && stem[start - 1] <= '9')
        --start;
    if (start == stem.size() || start == 0 || stem[start - 1] != '_')
        throw BladeFileError(file, "has no engine speed at the end of its name (an underscore and the "
                                   "rev/min, as in _4011.txt)");
    const std::string_view digits = std::string_view(stem).substr(start);
    double rpm = 0.0;
    for (const char digit : digits)
        rpm = rpm * 10.0 + static_cast<double>(digit - '0');
    if (!(rpm > 0.0) || digits.size() > 9)
        throw BladeFileError(file, fmt::format("the engine speed {} in its name is not a positive rev/min "
                                               "of at most 9 digits",
                                               digits));
    return rpm;
}

// The rows sorted by their first column. A tunnel run may step back and log
// its last point again: an exact repeat is kept, as it was measured, but a
// first column given twice with other figures is refused.
template <std::size_t N>
std::vector<TableRow<N>> SortedRows(std::vector<TableRow<N>> rows, const std::filesystem::path& file,
                                    std::string_view name)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TableRow<N>& a, const TableRow<N>& b) { return a.values[0] < b.values[0]; });
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const TableRow<N>& a = rows[k - 1];
        const TableRow<N>& b = rows[k];
        if (a.values[0] == b.values[0] && a.values != b.values)
            throw BladeFileError(file, std::max(a.line, b.line),
                                 fmt::format("{} {} is given twice with other figures (lines {} and {})", name,
                                             b.values[0], std::min(a.line, b.line), std::max(a.line, b.line)));
    }
    return rows;
}

}  // namespace

MeasuredRun ReadMeasuredRun(const std::filesystem::path& file)
{
    const std::vector<TableRow<4>> read = ReadTable<4>(file, {"J", "CT", "CP", "eta"});
    const double rpm = EngineSpeedFromName(file);
    for (const TableRow<4>& row : read) {
        if (row.values[0] < 0.0)
            throw BladeFileError(file, row.line, fmt::format("J {} is negative", row.values[0]));
    }
    const std::vector<TableRow<4>> rows = SortedRows(read, file, "J");
    MeasuredRun run{rpm, {}, file.string()};
    for (const TableRow<4>& row : rows)
        run.points.push_back({row.values[0], row.values[1], row.values[2], row.values[3]});
    return run;
}

MeasuredStatic ReadMeasuredStatic(const std::filesystem::path& file)
{
    MeasuredStatic measured{{}, file.string()};
    const std::vector<TableRow<3>> read = ReadTable<3>(file, {"RPM", "CT", "CP"});
    for (const auto& [row, line] : read) {
        if (!(row[0] > 0.0))
            throw BladeFileError(file, line, fmt::format("engine speed {} rpm is not positive", row[0]));
    }
    for (const auto& [row, line] : SortedRows(read, file, "engine speed"))
        measured.points.push_back({row[0], row[1], row[2]});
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
