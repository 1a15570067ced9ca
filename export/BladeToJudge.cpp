#include "export/BladeToJudge.h"

#include "document/TavrinDoc.h"
#include "optimum/OptimumStrength.h"
#include "sections/SectionOutline.h"
#include "strength/StrengthBladeOf.h"

#include <utility>

namespace {
constexpr double kMmPerMetre = 1000.0;
}  // namespace

BladeToJudge BladeToJudgeOf(AnalysedPropeller propeller, const SolidOptions& options)
{
    const double diameter = propeller.diameter * kMmPerMetre;
    const HubSize hub = HubSizeFor(options, diameter);
    const double start = BladeLoftStart(hub);
    const double tip = diameter / 2.0;
    StrengthBlade blade = StrengthBladeOf(
        propeller, hub.diameter / 2.0 / kMmPerMetre, [&](double r, double chord) {
            return SectionOutline(options.section,
                                  LoftThicknessRatio(options, start, tip, r * kMmPerMetre,
                                                     chord * kMmPerMetre));
        });
    return {std::move(propeller), std::move(blade)};
}

BladeToJudge OptimumBladeToJudge(OptimumBlade blade, const std::optional<BuildableLimits>& limits,
                                 const SolidOptions& options)
{
    if (!limits)
        return BladeToJudgeOf(std::move(blade.propeller), options);
    StrengthBlade strength = StrengthBladeOf(blade, *limits);
    return {std::move(blade.propeller), std::move(strength)};
}

BladeToJudge DesignedBladeToJudge(const CTavrinDoc& document, const SolidOptions& options)
{
    return BladeToJudgeOf(
        AnalysedDesign(document.m_case, document.m_stations, document.m_case.m_numStations),
        options);
}
