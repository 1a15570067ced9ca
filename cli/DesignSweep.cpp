#include "cli/DesignSweep.h"

#include "export/NumberText.h"
#include "input/EntryLength.h"
#include "input/InputFields.h"
#include "input/ShownNumber.h"
#include "propeller/BladeStation.h"
#include "propeller/CaseComputability.h"
#include "propeller/PropellerCase.h"
#include "propeller/StationSweep.h"
#include "report/UnitConstants.h"
#include "text/StringTable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

// The Mach number of the case's last station record, the one nearest the tip.
double OutermostStationMach(const CPropellerCase& c)
{
    StationRadii radii;
    const std::size_t count = SweepRadii(c, radii);
    if (count == 0)
        return std::nan("");
    CBladeStation station;
    station.Compute(radii[count - 1], c);
    return station.m_mach;
}

// The text of each column's figure in the row before: a sweep varies one
// input, and the figures that do not depend on it (the thrust power of a
// diameter sweep) repeat row after row, bit for bit.
class CRowTexts {
public:
    // Writes the figure of the column at out, from the row before when its
    // bits are the same; returns the end of what it wrote.
    char* Write(char* out, std::size_t column, double figure)
    {
        Column& last = m_columns[column];
        const auto bits = std::bit_cast<std::uint64_t>(figure);
        if (last.length == 0 || last.bits != bits) {
            last.bits = bits;
            last.length = static_cast<std::size_t>(WriteShortest(last.text, figure) - last.text);
        }
        std::memcpy(out, last.text, last.length);
        return out + last.length;
    }

private:
    struct Column {
        std::uint64_t bits = 0;
        std::size_t length = 0;  // 0 before the first row
        char text[kShortestTextSize];
    };
    std::array<Column, kSweepFigureCount> m_columns;
};

void AppendRow(std::string& out, double value, const CPropellerCase& c, CRowTexts& texts)
{
    // Written in one piece: a row is a hundred characters, 100,001 rows a sweep.
    char row[kSweepFigureCount * (kShortestTextSize + 1) + 16];
    char* end = row;
    const std::array<double, kSweepFigureCount> figures = SweepFigures(value, c);
    for (std::size_t column = 0; column < figures.size(); ++column) {
        end = texts.Write(end, column, figures[column]);
        *end++ = ',';
    }
    end = std::to_chars(end, row + sizeof row, c.m_numStations).ptr;
    *end++ = '\n';
    out.append(row, end);
}

}  // namespace

std::array<double, kSweepFigureCount> SweepFigures(double value, const CPropellerCase& c)
{
    // The figures as the report derives them.
    return {
        value,
        kPi * c.m_speedRatio,
        c.m_thrustLoading,
        c.m_idealEfficiency,
        c.m_effectiveDiameterRatio * c.m_diameter * 1000.0,
        c.m_dynamicPressure * c.m_airspeed * c.m_dragArea,
        OutermostStationMach(c),
    };
}

std::size_t SweepValueCount(const SweepRange& range)
{
    // Rounding may leave the quotient just below a whole number of steps;
    // the last value then still counts and is read as TO's 15 digits.
    const double quotient = (range.to - range.from) / range.step;
    return static_cast<std::size_t>(std::floor(quotient * (1.0 + 1e-12) + 1e-9)) + 1;
}

double SweptValue(const SweepRange& range, std::size_t k)
{
    return std::min(range.from + static_cast<double>(k) * range.step, range.to);
}

std::string SweepHeader(const InputFieldInfo& input)
{
    return std::string(input.option) +
           ",advance_ratio,thrust_loading,ideal_efficiency,effective_diameter_mm,"
           "thrust_power_w,tip_mach,stations";
}

SweepOutcome RunDesignSweep(const CPropellerCase& start, const InputFieldInfo& input,
                            const SweepRange& range, const TextSink& out, const TextSink& errors)
{
    const std::size_t count = SweepValueCount(range);
    CPropellerCase c = start;
    SweepOutcome outcome;
    std::string text = SweepHeader(input) + '\n';
    std::string errorText;  // the skipped values' lines, written in chunks as the rows are
    CRowTexts rowTexts;
    for (std::size_t k = 0; k < count; ++k) {
        const double raw = SweptValue(range, k);
        const FieldResult<double> read = ReadShownNumber(input, raw);
        std::optional<std::string> refusal;
        if (!read) {
            refusal = read.message;
        } else {
            WriteEntryValue(c, input, *read.value);
            refusal = WhyNotComputable(c);
            if (!refusal) {
                c.Compute();
                if (const std::optional<std::string> figure = NonFiniteFigure(c, {}))
                    refusal = "Its figures are not finite numbers: " + *figure + ".";
            }
        }
        if (refusal) {
            ++outcome.skipped;
            errorText.append(input.option).append(" ").append(FormatDoubleField(raw)).append(": ").append(*refusal) += '\n';
            if (errorText.size() >= kFlushSize) {
                errors(errorText);
                errorText.clear();
            }
            continue;
        }

        AppendRow(text, *read.value, c, rowTexts);
        ++outcome.rows;
        if (text.size() >= kFlushSize) {
            out(text);
            text.clear();
        }
    }
    out(text);
    if (!errorText.empty())
        errors(errorText);
    return outcome;
}
