#include "input/EntryLength.h"

#include "input/FieldText.h"

std::optional<std::string> WhyEntryTooLong(std::string_view text)
{
    if (text.size() <= kMaxFieldCharacters)
        return std::nullopt;
    return "Please enter at most " + std::to_string(kMaxFieldCharacters) + " characters.";
}
