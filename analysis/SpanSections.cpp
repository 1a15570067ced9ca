#include "analysis/SpanSections.h"

#include "analysis/ImportedPropeller.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

void UseSectionsAlongSpan(AnalysedPropeller& p, std::vector<SectionAlongSpan> sections)
{
    if (sections.empty())
        throw Refusal("A blade needs at least one section.");
    std::stable_sort(sections.begin(), sections.end(),
                     [](const SectionAlongSpan& a, const SectionAlongSpan& b) {
                         return a.radius < b.radius;
                     });
    for (std::size_t k = 1; k < sections.size(); ++k)
        if (sections[k].radius == sections[k - 1].radius)
            throw Refusal(fmt::format(
                "Two sections are named at a radius of {} mm; a blade turns from one section "
                "into the next between two radii.",
                sections[k].radius * 1000.0));
    const double aspectRatio = BladeAspectRatio(p);
    p.spanSections.clear();
    for (const SectionAlongSpan& s : sections)
        p.spanSections.push_back(std::make_shared<const TabulatedSection>(s.polars, aspectRatio));
    p.polars = p.spanSections.front();
    for (BladeSection& b : p.sections) {
        std::size_t outer = 0;
        while (outer < sections.size() && sections[outer].radius <= b.radius)
            ++outer;
        if (outer == 0 || outer == sections.size()) {
            const auto only = static_cast<std::uint32_t>(outer == 0 ? 0 : sections.size() - 1);
            b.innerSection = b.outerSection = only;
            b.outerShare = 0.0;
            continue;
        }
        const std::size_t inner = outer - 1;
        b.innerSection = static_cast<std::uint32_t>(inner);
        b.outerSection = static_cast<std::uint32_t>(outer);
        b.outerShare = (b.radius - sections[inner].radius) /
                       (sections[outer].radius - sections[inner].radius);
    }
}
