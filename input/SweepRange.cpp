#include "input/SweepRange.h"

#include "input/EntryLength.h"
#include "input/FieldText.h"
#include "text/StringTable.h"

#include <cmath>
#include <utility>

namespace {

std::string NumberMessage(std::string_view what)
{
    return std::string(what) + ": " + std::string(LoadString(StringId::EnterNumber));
}

}  // namespace

SweepRangeResult ReadSweepRange(std::string_view fromText, std::string_view toText,
                                std::string_view stepText)
{
    const std::pair<const char*, std::string_view> texts[] = {
        {"FROM", fromText}, {"TO", toText}, {"STEP", stepText}};
    for (const auto& [what, text] : texts) {
        if (const auto tooLong = WhyEntryTooLong(text))
            return {std::nullopt, std::string(what) + ": " + *tooLong};
    }
    const std::optional<double> from = ReadDecimalNumber(fromText);
    const std::optional<double> to = ReadDecimalNumber(toText);
    const std::optional<double> step = ReadDecimalNumber(stepText);
    if (!from)
        return {std::nullopt, NumberMessage("FROM")};
    if (!to)
        return {std::nullopt, NumberMessage("TO")};
    if (!step)
        return {std::nullopt, NumberMessage("STEP")};
    if (!std::isfinite(*from) || !std::isfinite(*to) || !std::isfinite(*step))
        return {std::nullopt, "FROM, TO and STEP must be finite numbers."};
    if (!(*step > 0.0))
        return {std::nullopt, "STEP must be more than 0."};
    if (!(*to >= *from))
        return {std::nullopt, "TO must not be less than FROM."};
    const double steps = (*to - *from) / *step;
    if (!(steps < kMaxSweepValues))
        return {std::nullopt, "FROM " + std::string(fromText) + " to TO " + std::string(toText) +
                                  " in steps of " + std::string(stepText) +
                                  " are too many values; a sweep has at most " +
                                  FormatDoubleField(kMaxSweepValues) + "."};
    return {SweepRange{*from, *to, *step}, {}};
}
