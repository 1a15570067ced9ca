#include "export/PerformanceCsv.h"

#include "export/NumberText.h"
#include "input/EntryLength.h"
#include "input/FieldText.h"
#include "input/SweepRange.h"

#include <algorithm>
#include <cmath>

ValueListResult ReadValueList(std::string_view option, std::string_view text)
{
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos) {
        if (const auto tooLong = WhyEntryTooLong(text))
            return {std::nullopt, std::string(option) + " " + std::string(text) + ": " + *tooLong};
        const std::optional<double> value = ReadDecimalNumber(text);
        if (!value || !std::isfinite(*value))
            return {std::nullopt, std::string(option) + " " + std::string(text) +
                                      ": Please enter a number, or FROM:TO:STEP."};
        return {std::vector<double>{*value}, {}};
    }
    const std::size_t second = text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos)
        return {std::nullopt, std::string(option) + " " + std::string(text) +
                                  ": Please enter a number, or FROM:TO:STEP."};
    const SweepRangeResult range = ReadSweepRange(text.substr(0, first),
                                                  text.substr(first + 1, second - first - 1),
                                                  text.substr(second + 1));
    if (!range.range)
        return {std::nullopt, std::string(option) + " " + std::string(text) + ": " + range.message};

    // As the sweep command: rounding may leave the quotient just below a whole
    // number of steps; the last value then still counts.
    const SweepRange& r = *range.range;
    const double quotient = (r.to - r.from) / r.step;
    const auto last = static_cast<std::size_t>(std::floor(quotient * (1.0 + 1e-12) + 1e-9));
    if (last >= kMaxAnalysisPoints)
        return {std::nullopt, std::string(option) + " " + std::string(text) +
                                  ": too many values; at most " +
                                  FormatDoubleField(static_cast<double>(kMaxAnalysisPoints)) +
                                  " points can be analysed."};
    std::vector<double> values;
    values.reserve(last + 1);
    for (std::size_t k = 0; k <= last; ++k) {
        const double raw = std::min(r.from + static_cast<double>(k) * r.step, r.to);
        values.push_back(ReadDecimalNumber(FormatDoubleField(raw)).value_or(raw));
    }
    return {std::move(values), {}};
}

void AppendPerformanceCsvRow(std::string& csv, const SweepPoint& point)
{
    const PerformancePoint& p = point.performance;
    const double leading[] = {p.airspeed, p.engineSpeed, p.advanceRatio, p.thrust, point.aircraftDrag};
    for (const double value : leading) {
        AppendShortest(csv, value);
        csv += ',';
    }
    if (point.aircraftDrag > 0.0)
        AppendShortest(csv, p.thrust / point.aircraftDrag);
    csv += ',';
    AppendShortest(csv, p.torque);
    csv += ',';
    AppendShortest(csv, p.power);
    csv += ',';
    if (p.efficiency)
        AppendShortest(csv, *p.efficiency);
    csv += ',';
    AppendShortest(csv, p.thrustCoefficient);
    csv += ',';
    AppendShortest(csv, p.powerCoefficient);
    csv += p.AllConverged() ? ",1," : ",0,";
    csv += JoinedWarningTexts(p.warnings);
    csv += '\n';
}

std::string PerformanceCsv(const std::vector<SweepPoint>& points)
{
    std::string csv(kPerformanceCsvHeader);
    csv += '\n';
    for (const SweepPoint& point : points)
        AppendPerformanceCsvRow(csv, point);
    return csv;
}
