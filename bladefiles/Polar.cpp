#include "bladefiles/Polar.h"

#include "bladefiles/BladeFileError.h"
#include "bladefiles/TextFile.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

struct PolarConditions {
    double reynolds = 0.0;
    double mach = 0.0;
    double ncrit = 0.0;
};

// The number after "name =" on a line of fields, or nullopt when the line does
// not name it. The Reynolds number may carry a separate exponent, "0.030 e 6".
std::optional<double> NamedValue(const std::vector<std::string_view>& fields, std::string_view name,
                                 bool exponentMayFollow, const std::filesystem::path& file,
                                 std::size_t line)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string_view field = fields[i];
        // "Re =" or "Re=" (and "Re=0.03")
        std::string_view valueText;
        std::size_t next = i + 1;
        if (EqualsIgnoringCase(field, name) && next < fields.size() && fields[next] == "=") {
            ++next;
        } else if (field.size() == name.size() + 1 && field.back() == '=' &&
                   EqualsIgnoringCase(field.substr(0, name.size()), name)) {
        } else if (field.size() > name.size() + 1 && field[name.size()] == '=' &&
                   EqualsIgnoringCase(field.substr(0, name.size()), name)) {
            valueText = field.substr(name.size() + 1);
        } else {
            continue;
        }
        if (valueText.empty()) {
            if (next >= fields.size())
                throw BladeFileError(file, line, fmt::format("no number after \"{} =\"", name));
            valueText = fields[next++];
        }
        double value = ParseNumber(valueText, file, line);
        if (exponentMayFollow && next + 1 < fields.size() && EqualsIgnoringCase(fields[next], "e")) {
            const double exponent = ParseNumber(fields[next + 1], file, line);
            if (exponent != std::trunc(exponent) || std::fabs(exponent) > 12.0)
                throw BladeFileError(file, line,
                                     fmt::format("the exponent of {} is not a whole number from -12 to 12",
                                                 name));
            value *= std::pow(10.0, exponent);
            if (!std::isfinite(value))
                throw BladeFileError(file, line, fmt::format("{} with its exponent is beyond the range of numbers", name));
        }
        return value;
    }
    return std::nullopt;
}

struct ColumnIndices {
    std::size_t alpha = 0;
    std::size_t lift = 0;
    std::size_t drag = 0;
    std::size_t needed = 0;  // the fewest fields a row can hold them in
};

std::optional<ColumnIndices> TableHeader(const std::vector<std::string_view>& fields)
{
    if (fields.empty() || !EqualsIgnoringCase(fields[0], "alpha"))
        return std::nullopt;
    ColumnIndices indices;
    std::optional<std::size_t> lift;
    std::optional<std::size_t> drag;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (!lift && EqualsIgnoringCase(fields[i], "CL"))
            lift = i;
        if (!drag && EqualsIgnoringCase(fields[i], "CD"))
            drag = i;
    }
    if (!lift || !drag)
        return std::nullopt;
    indices.lift = *lift;
    indices.drag = *drag;
    indices.needed = std::max(indices.lift, indices.drag) + 1;
    return indices;
}

// The runs of dashes under the header, one per column the table's rows hold
// at least.
std::size_t DashGroups(std::string_view line)
{
    std::size_t groups = 0;
    for (std::size_t k = 0; k < line.size(); ++k)
        groups += line[k] == '-' && (k == 0 || line[k - 1] != '-');
    return groups;
}

bool IsDashes(std::string_view line)
{
    bool any = false;
    for (const char c : line) {
        if (c == '-')
            any = true;
        else if (c != ' ' && c != '\t')
            return false;
    }
    return any;
}

}  // namespace

Polar ReadPolar(const std::filesystem::path& file)
{
    const std::string text = ReadBladeFileText(file);
    const std::vector<std::string_view> lines = SplitLines(text);

    std::optional<PolarConditions> conditions;
    std::size_t i = 0;
    for (; i < lines.size() && !conditions; ++i) {
        const std::vector<std::string_view> fields = SplitFields(lines[i]);
        const std::optional<double> reynolds = NamedValue(fields, "Re", true, file, i + 1);
        if (!reynolds)
            continue;
        const std::optional<double> mach = NamedValue(fields, "Mach", false, file, i + 1);
        const std::optional<double> ncrit = NamedValue(fields, "Ncrit", false, file, i + 1);
        if (!mach || !ncrit)
            throw BladeFileError(file, i + 1, "the line with Re = has no Mach = or no Ncrit =");
        if (!(*reynolds > 0.0))
            throw BladeFileError(file, i + 1, fmt::format("Reynolds number {} is not positive", *reynolds));
        if (*reynolds > kMaxPolarReynolds)
            throw BladeFileError(file, i + 1,
                                 fmt::format("Reynolds number {} is above {}, beyond any small propeller's",
                                             *reynolds, kMaxPolarReynolds));
        if (!(*mach >= 0.0 && *mach < 1.0))
            throw BladeFileError(file, i + 1, fmt::format("Mach number {} is not from 0 to below 1", *mach));
        conditions = PolarConditions{*reynolds, *mach, *ncrit};
    }
    if (!conditions)
        throw BladeFileError(file, "is not a polar file: no header line with Mach =, Re = and Ncrit =");

    std::optional<ColumnIndices> columns;
    std::size_t headerLine = 0;
    for (; i < lines.size() && !columns; ++i) {
        columns = TableHeader(SplitFields(lines[i]));
        headerLine = i + 1;
    }
    if (!columns)
        throw BladeFileError(file, "has no table header \"alpha CL CD ...\" after the line with Re =");
    std::size_t dashedColumns = 0;
    if (i < lines.size() && IsDashes(lines[i]))
        dashedColumns = DashGroups(lines[i++]);
    while (i < lines.size() && IsBlank(lines[i]))
        ++i;

    struct NumberedRow {
        PolarRow row;
        std::size_t line;
    };
    std::vector<NumberedRow> rows;
    std::size_t rowWidth = 0;
    for (; i < lines.size() && !IsBlank(lines[i]); ++i) {
        const std::size_t line = i + 1;
        const std::vector<std::string_view> fields = SplitFields(lines[i]);
        // A row cut short must never read as zeros: every row holds a field
        // under each dash of the header and as many as the first row.
        if (fields.size() < columns->needed)
            throw BladeFileError(file, line,
                                 fmt::format("expected at least {} columns (alpha, CL, CD), found {}",
                                             columns->needed, fields.size()));
        if (fields.size() < dashedColumns)
            throw BladeFileError(file, line,
                                 fmt::format("expected at least {} columns, one under each run of dashes "
                                             "of the header, found {}",
                                             dashedColumns, fields.size()));
        if (!rows.empty() && fields.size() != rowWidth)
            throw BladeFileError(file, line,
                                 fmt::format("expected {} columns as in the table's first row (line {}), "
                                             "found {}",
                                             rowWidth, rows.front().line, fields.size()));
        rowWidth = fields.size();
        double values[3] = {};
        const std::size_t wanted[3] = {columns->alpha, columns->lift, columns->drag};
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const double value = ParseNumber(fields[k], file, line);
            for (std::size_t c = 0; c < 3; ++c)
                if (wanted[c] == k)
                    values[c] = value;
        }
        if (!(std::fabs(values[0]) <= 180.0))
            throw BladeFileError(file, line,
                                 fmt::format("alpha {} deg is not between -180 and 180 deg", values[0]));
        if (values[2] < 0.0)
            throw BladeFileError(file, line, fmt::format("drag coefficient {} is negative", values[2]));
        rows.push_back({{values[0], values[1], values[2]}, line});
    }
    // Anything after the table's end is refused too: a second table or stray
    // rows would otherwise be silently dropped.
    for (; i < lines.size(); ++i)
        if (!IsBlank(lines[i]))
            throw BladeFileError(file, i + 1, "text after the table's end (a blank line)");
    if (rows.empty())
        throw BladeFileError(file, headerLine, "no rows under the table header");
    if (rows.size() < 2)
        throw BladeFileError(file, rows.front().line,
                             "a polar needs at least two rows (angles) to interpolate between, found 1");

    // XFLR5 appends the angles of later runs at the end: sort, and refuse an
    // angle given twice rather than choose one.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const NumberedRow& a, const NumberedRow& b) { return a.row.alphaDeg < b.row.alphaDeg; });
    Polar polar;
    polar.reynolds = conditions->reynolds;
    polar.mach = conditions->mach;
    polar.ncrit = conditions->ncrit;
    polar.source = file.string();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k > 0 && rows[k].row.alphaDeg == rows[k - 1].row.alphaDeg)
            throw BladeFileError(file, std::max(rows[k].line, rows[k - 1].line),
                                 fmt::format("alpha {} deg is given twice (lines {} and {})",
                                             rows[k].row.alphaDeg, std::min(rows[k].line, rows[k - 1].line),
                                             std::max(rows[k].line, rows[k - 1].line)));
        polar.rows.push_back(rows[k].row);
    }
    return polar;
}

std::vector<Polar> ReadPolars(const std::vector<std::filesystem::path>& files)
{
    if (files.empty())
        throw Refusal("no polar file given");
    std::vector<Polar> polars;
    polars.reserve(files.size());
    for (const std::filesystem::path& file : files)
        polars.push_back(ReadPolar(file));
    std::stable_sort(polars.begin(), polars.end(),
                     [](const Polar& a, const Polar& b) { return a.reynolds < b.reynolds; });
    for (std::size_t k = 0; k < polars.size(); ++k) {
        if (polars[k].mach != polars.front().mach)
            throw BladeFileError(polars[k].source,
                                 fmt::format("Mach number {} differs from {} of {}; the polars of one "
                                             "section must share one Mach number",
                                             polars[k].mach, polars.front().mach, polars.front().source));
        if (k > 0 && polars[k].reynolds == polars[k - 1].reynolds)
            throw BladeFileError(polars[k].source,
                                 fmt::format("Reynolds number {} is that of {} too", polars[k].reynolds,
                                             polars[k - 1].source));
    }
    return polars;
}
