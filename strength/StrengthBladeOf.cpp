#include "strength/StrengthBladeOf.h"

#include "text/Refusal.h"

#include <fmt/format.h>

#include <cstddef>

namespace {

// The section at radius r: linear between the sections either side, the end
// sections' beyond them.
BladeSection SectionAt(const std::vector<BladeSection>& sections, double r)
{
    if (r <= sections.front().radius)
        return {r, sections.front().chord, sections.front().bladeAngle};
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const BladeSection& a = sections[i - 1];
        const BladeSection& b = sections[i];
        if (r <= b.radius && b.radius > a.radius) {
            const double w = (r - a.radius) / (b.radius - a.radius);
            return {r, a.chord + w * (b.chord - a.chord), a.bladeAngle + w * (b.bladeAngle - a.bladeAngle)};
        }
    }
    return {r, sections.back().chord, sections.back().bladeAngle};
}

}  // namespace

StrengthBlade StrengthBladeOf(const AnalysedPropeller& propeller, double rootRadius,
                              const OutlineAtRadius& outlineAt)
{
    const double tip = propeller.diameter / 2.0;
    if (propeller.sections.empty())
        throw Refusal("The blade has no stations.");
    if (!(rootRadius > 0.0 && rootRadius < tip))
        throw Refusal(fmt::format(
            "The blade's root at {:.6g} mm must lie between the axis and the tip, {:.6g} mm.",
            rootRadius * 1000.0, tip * 1000.0));
    StrengthBlade blade;
    blade.tipRadius = tip;
    blade.blades = propeller.numBlades;
    const auto add = [&](const BladeSection& s) {
        blade.stations.push_back(
            {s.radius, s.chord, s.bladeAngle, PropertiesOfOutline(outlineAt(s.radius, s.chord))});
    };
    add(SectionAt(propeller.sections, rootRadius));
    for (const BladeSection& s : propeller.sections)
        if (s.radius > rootRadius)
            add(s);
    return blade;
}
