#pragma once

#include "input/SweepRange.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class CPropellerCase;
struct InputFieldInfo;

// The column names: the input's command-line name, then the figures.
std::string SweepHeader(const InputFieldInfo& input);

// The sweep's values: FROM + k STEP for k from 0 to count - 1, never beyond TO.
std::size_t SweepValueCount(const SweepRange& range);
double SweptValue(const SweepRange& range, std::size_t k);

// A row's figures but the station count: the value, the advance ratio, thrust
// loading, ideal efficiency, effective diameter (mm), thrust power (W) and
// the Mach number of the outermost station, of a computed case.
inline constexpr std::size_t kSweepFigureCount = 7;
std::array<double, kSweepFigureCount> SweepFigures(double value, const CPropellerCase& c);

// Where the sweep's text goes: the CSV lines, and one line for each skipped value.
using TextSink = std::function<void(std::string_view)>;

struct SweepOutcome {
    std::size_t rows = 0;     // cases computed
    std::size_t skipped = 0;  // values the input rules refused, or uncomputable cases
};

// Value k is FROM + k STEP (never beyond TO) as a dialog shows a value ("%.*g" at
// precision 15, so that steps like 0.1 give 50.3, not 50.300000000000004)
// read back by the input's own rule (ReadShownNumber): what the sweep
// computes is what a person could type. Each accepted value goes into a copy of the start case,
// whose other inputs stay as they are; a value the rule refuses, or that
// makes a case that cannot be computed, is skipped with a line "<input> <text>:
// <reason>" on the error sink. Both sinks get whole lines, many at a time. Writes the header and one CSV row per case:
// the value, the advance ratio, thrust loading, ideal efficiency, effective
// diameter (mm), thrust power (W), the Mach number of the outermost station
// and the number of stations.
SweepOutcome RunDesignSweep(const CPropellerCase& start, const InputFieldInfo& input,
                            const SweepRange& range, const TextSink& out, const TextSink& errors);
