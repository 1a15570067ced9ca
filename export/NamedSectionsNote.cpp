#include "export/NamedSectionsNote.h"

#include "bladefiles/BladeGeometry.h"

#include <fmt/format.h>

#include <vector>

std::string NamedSectionsNote(const BladeGeometry& geometry)
{
    // A section named at both ends of its span is one section.
    std::vector<const NamedSection*> distinct;
    for (const NamedSection& section : geometry.namedSections)
        if (distinct.empty() || distinct.back()->name != section.name)
            distinct.push_back(&section);
    if (distinct.empty())
        return {};
    constexpr const char* kPolarsGiven = "the analysis takes the polars given for all of the blade.";
    if (distinct.size() == 1)
        return fmt::format("The geometry file names the blade's section: {}; {}", distinct.front()->name,
                           kPolarsGiven);
    // The first holds inboard of its radius, the last outboard of its own.
    std::string list;
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        const bool last = i + 1 == distinct.size();
        const char* separator = i == 0 ? "" : (last ? " and " : ", ");
        const char* where = i == 0 ? "out to" : (last ? "from" : "at");
        list += fmt::format("{}{} {} {:.1f} mm{}", separator, distinct[i]->name, where,
                            distinct[i]->radius * 1000.0, last ? " outward" : "");
    }
    return fmt::format("The geometry file names the blade's sections: {}, blended between them; {}", list,
                       kPolarsGiven);
}
