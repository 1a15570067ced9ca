#include "sections/SectionLibrary.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::array kLibrary{
    LibrarySection{"clarky", "Clark Y", "clarky.dat", ""},
    LibrarySection{"e63", "E63", "e63.dat", ""},
    LibrarySection{"e193", "E193", "e193.dat", ""},
    LibrarySection{"mh32", "MH 32", "mh32.dat", ""},
    LibrarySection{"s1223", "S1223", "s1223.dat", ""},
    LibrarySection{"sd7037", "SD7037", "sd7037.dat", ""},
    LibrarySection{"naca4412", "NACA 4412", "", "naca4412"},
    LibrarySection{"apc12", "APC12", "", "naca4412"},
};

}  // namespace

std::span<const LibrarySection> SectionLibrary() { return kLibrary; }

std::string SectionKey(std::string_view name)
{
    std::string key;
    for (const char c : name) {
        if (c == ' ' || c == '-' || c == '_' || c == '.' || c == '\t')
            continue;
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

const LibrarySection* FindLibrarySection(std::string_view name)
{
    const std::string key = SectionKey(name);
    const auto found = std::find_if(kLibrary.begin(), kLibrary.end(),
                                    [&](const LibrarySection& s) { return s.key == key; });
    return found == kLibrary.end() ? nullptr : &*found;
}

BladeSectionShape LibrarySectionShape(const LibrarySection& section)
{
    if (!section.naca.empty())
        return *ParseNacaName(section.naca);
    SectionCoordinates coordinates =
        ReadCoordinatesFile((SectionLibraryFolder() / section.file).string());
    coordinates.name = std::string(section.title);
    return coordinates;
}

std::filesystem::path SectionLibraryFolder()
{
    const std::filesystem::path source = TAVRA_SECTIONS_SOURCE_DIR;
    std::error_code error;
    if (std::filesystem::is_directory(source, error))
        return source;
    return TAVRA_SECTIONS_INSTALL_DIR;
}
