#include "sections/SectionEntry.h"

#include "sections/SectionLibrary.h"
#include "text/Refusal.h"

#include <filesystem>
#include <system_error>

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Begins as a NACA name and has no folder or extension, as a file would.
bool LooksLikeNacaName(std::string_view text)
{
    return SectionKey(text.substr(0, std::min<std::size_t>(text.size(), 4))) == "naca" &&
           text.find_first_of("./") == std::string_view::npos;
}

// No folder, no extension and no such file: a name the library does not
// hold (e64 for e63), which "e64 was not found" would leave the user to guess.
bool LooksLikeMissingName(std::string_view text)
{
    std::error_code ignored;
    return text.find_first_of("./") == std::string_view::npos &&
           !std::filesystem::exists(std::filesystem::path(text), ignored);
}

std::string LibraryNames()
{
    std::string names;
    for (const LibrarySection& section : SectionLibrary()) {
        if (!names.empty())
            names += ", ";
        names += section.key;
    }
    return names;
}

}  // namespace

std::string SectionEntryHelp()
{
    return "naca and four or five digits (naca4412, naca23012), a section of the library (" +
           LibraryNames() + ") or a coordinates file (.dat, Selig or Lednicer format)";
}

BladeSectionShape ReadSectionEntry(std::string_view entry)
{
    const std::string_view text = Trimmed(entry);
    const std::string key = SectionKey(text);
    if (const auto naca = ParseNacaName(key); naca && LooksLikeNacaName(text))
        return *naca;
    if (const auto naca = ParseNacaFiveDigitName(key); naca && LooksLikeNacaName(text))
        return *naca;
    if (const LibrarySection* section = FindLibrarySection(text))
        return LibrarySectionShape(*section);
    if (text.empty() || LooksLikeNacaName(text) || LooksLikeMissingName(text))
        throw Refusal("expected " + SectionEntryHelp() + ", not \"" + std::string(text) + "\".");
    return ReadCoordinatesFile(std::string(text));
}
