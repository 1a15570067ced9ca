#include "solidplan/SolidEntries.h"

#include "input/EntryLength.h"
#include "sections/NacaSection.h"
#include "sections/SectionEntry.h"
#include "sections/SectionLibrary.h"

#include <cmath>

namespace {

FieldResult<double> Refused(std::string message)
{
    return {std::nullopt, std::move(message)};
}

bool LooksLikeNacaName(std::string_view text)
{
    return text.size() >= 4 && text.find_first_of("./") == std::string_view::npos &&
           (text[0] == 'n' || text[0] == 'N') && (text[1] == 'a' || text[1] == 'A') &&
           (text[2] == 'c' || text[2] == 'C') && (text[3] == 'a' || text[3] == 'A');
}

}  // namespace

FieldResult<double> ReadSolidSize(std::string_view text)
{
    if (std::optional<std::string> tooLong = WhyEntryTooLong(text))
        return Refused(std::move(*tooLong));
    const std::optional<double> value = ReadDecimalNumber(text);
    if (!value)
        return Refused("Please enter a number.");
    if (!(*value > 0.0) || !std::isfinite(*value))
        return Refused("Please enter a number above 0.");
    return {value, {}};
}

std::optional<std::string> WhyThicknessRefused(double ratio)
{
    if (ratio > 0.5)
        return "a thickness is at most 50 percent of the chord.";
    return std::nullopt;
}

FieldResult<double> ReadMeshTolerance(std::string_view text)
{
    FieldResult<double> size = ReadSolidSize(text);
    if (!size)
        return size;
    if (std::optional<std::string> outside = DoubleRangeMessage(*size.value, kMeshToleranceRange))
        return Refused(std::move(*outside));
    return size;
}

std::optional<std::string> WhySectionEntryRefused(std::string_view text)
{
    if (ParseNacaName(text) || ParseNacaFiveDigitName(text) || FindLibrarySection(text))
        return std::nullopt;
    if (text.empty() || LooksLikeNacaName(text))
        return "expected " + SectionEntryHelp() + ".";
    return std::nullopt;
}
