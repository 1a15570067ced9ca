#include "sections/SectionsAlongBlade.h"

#include "bladefiles/TextFile.h"
#include "io/File.h"
#include "io/FileException.h"
#include "sections/SectionEntry.h"
#include "sections/SectionLibrary.h"
#include "text/Refusal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace fs = std::filesystem;

namespace {

std::optional<double> Number(std::string_view text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Fixed(double value, int places)
{
    char text[48];
    // Integers only: the C locale's digits whatever the user's.
    const long scaled = std::lround(value * std::pow(10.0, places));
    const long unit = std::lround(std::pow(10.0, places));
    std::snprintf(text, sizeof text, "%ld.%0*ld", scaled / unit, places, std::labs(scaled % unit));
    return text;
}

}  // namespace

std::vector<SectionAtRadius> ParseSectionsText(std::string_view text, const fs::path& file)
{
    const auto fail = [&](std::size_t line, const std::string& why) {
        return Refusal(file.string() + " line " + std::to_string(line) + ": " + why);
    };
    std::vector<SectionAtRadius> sections;
    std::size_t lineNumber = 0;
    std::size_t columns = 0;
    for (const std::string_view line : SplitLines(text)) {
        ++lineNumber;
        if (IsBlank(line))
            continue;
        const std::vector<std::string_view> fields = SplitCsvFields(line);
        if (columns == 0) {
            const bool two = fields.size() == 2;
            const bool three = fields.size() == 3 && fields[2] == "thickness_ratio";
            if (fields.size() < 2 || fields[0] != "radius_mm" || fields[1] != "section" ||
                !(two || three))
                throw fail(lineNumber, "expected the header radius_mm,section or "
                                       "radius_mm,section,thickness_ratio.");
            columns = fields.size();
            continue;
        }
        if (fields.size() != columns)
            throw fail(lineNumber, "expected " + std::to_string(columns) +
                                       " fields as the header names, found " +
                                       std::to_string(fields.size()) + ".");
        const std::optional<double> radius = Number(fields[0]);
        if (!radius || *radius < 0.0)
            throw fail(lineNumber, "the radius \"" + std::string(fields[0]) +
                                       "\" is not a number of mm from 0.");
        if (!sections.empty() && !(*radius * 1e-3 > sections.back().radius))
            throw fail(lineNumber, "the radii must increase from row to row.");
        SectionAtRadius row;
        row.radius = *radius * 1e-3;
        std::string entry(fields[1]);
        if (entry.find('/') != std::string::npos || entry.ends_with(".dat"))
            if (fs::path(entry).is_relative())
                entry = (file.parent_path() / entry).string();
        try {
            row.section.shape = ReadSectionEntry(entry);
        } catch (const Refusal& refusal) {
            throw fail(lineNumber, refusal.what());
        }
        if (columns == 3 && !fields[2].empty()) {
            const std::optional<double> ratio = Number(fields[2]);
            if (!ratio || !(*ratio >= 0.01 && *ratio <= 0.5))
                throw fail(lineNumber, "the thickness ratio \"" + std::string(fields[2]) +
                                           "\" is not a number from 0.01 to 0.5 of the chord.");
            row.section.thicknessRatio = *ratio;
        }
        sections.push_back(std::move(row));
    }
    if (sections.empty())
        throw Refusal(file.string() + ": no sections; after the header, one row a section: "
                                      "radius_mm,section[,thickness_ratio].");
    return sections;
}

std::vector<SectionAtRadius> ReadSectionsFile(const fs::path& file)
{
    std::string bytes;
    try {
        CFile in(file.string(), CFile::readOnly);
        bytes = in.ReadAtMost(std::size_t{1} << 20);
    } catch (const CFileException& error) {
        throw Refusal(error.what());
    }
    return ParseSectionsText(bytes, file);
}

std::vector<SectionAtRadius> SectionsFromGeometry(const BladeGeometry& geometry)
{
    const std::string name = geometry.source.empty() ? "The blade file" : geometry.source;
    if (geometry.namedSections.empty())
        throw Refusal(name + " names no sections (a maker's AIRFOIL SECTIONS); give them with "
                             "--section or --sections.");
    std::vector<SectionAtRadius> sections;
    const LibrarySection* previous = nullptr;
    for (const NamedSection& named : geometry.namedSections) {
        const LibrarySection* section = FindLibrarySection(named.name);
        if (section == nullptr)
            throw Refusal(name + " names the section " + named.name +
                          ", which is not in Tavra's library; give it with --sections FILE "
                          "and its coordinates file.");
        // A file may name one section at two radii (the start and the end of
        // a transition into itself): one is enough.
        if (section != previous)
            sections.push_back({named.radius, {LibrarySectionShape(*section), std::nullopt}});
        previous = section;
    }
    // Each named section's thickness: the mean of the stations' ratios, each
    // weighted by the share of the station's coefficients the section gives
    // (the analysis's blend between named sections) and by r^2 c, as a
    // station's thrust grows with its chord and the square of its speed.
    std::vector<double> weighted(sections.size(), 0.0), weights(sections.size(), 0.0);
    for (const GeometryStation& s : geometry.stations) {
        if (!(s.thicknessRatio > 0.0))
            continue;
        std::size_t outer = 0;
        while (outer < sections.size() && sections[outer].radius <= s.radius)
            ++outer;
        const double w = s.radius * s.radius * s.chord;
        if (outer == 0 || outer == sections.size()) {
            const std::size_t only = outer == 0 ? 0 : sections.size() - 1;
            weighted[only] += w * s.thicknessRatio;
            weights[only] += w;
            continue;
        }
        const double share = (s.radius - sections[outer - 1].radius) /
                             (sections[outer].radius - sections[outer - 1].radius);
        weighted[outer - 1] += (1.0 - share) * w * s.thicknessRatio;
        weights[outer - 1] += (1.0 - share) * w;
        weighted[outer] += share * w * s.thicknessRatio;
        weights[outer] += share * w;
    }
    for (std::size_t k = 0; k < sections.size(); ++k)
        if (weights[k] > 0.0)
            sections[k].section.thicknessRatio = weighted[k] / weights[k];
    return sections;
}

std::string SectionsText(const std::vector<SectionAtRadius>& sections)
{
    std::string text;
    for (const SectionAtRadius& s : sections) {
        if (!text.empty())
            text += ", ";
        text += SectionChoiceTitle(s.section);
        if (sections.size() > 1)
            text += " at " + Fixed(s.radius * 1000.0, 1) + " mm";
    }
    return text;
}
