#include "solidplan/SolidOptions.h"

#include <algorithm>

HubSize HubSizeFor(const SolidOptions& options, double propellerDiameter)
{
    HubSize hub;
    hub.diameter = options.hubDiameter.value_or(0.15 * propellerDiameter);
    hub.thickness = options.hubThickness.value_or(0.08 * propellerDiameter);
    hub.shaft = options.shaftDiameter.value_or(0.03 * propellerDiameter);
    return hub;
}

ThicknessTaper ThicknessOf(const SolidOptions& options)
{
    if (options.thickness)
        return *options.thickness;
    if (!std::holds_alternative<SectionCoordinates>(options.section)) {
        const double root = OwnThicknessRatio(options.section);
        return {root, root * 2.0 / 3.0};
    }
    return {};
}

double BladeLoftStart(const HubSize& hub)
{
    return 0.5 * hub.diameter - 0.15 * (hub.diameter - hub.shaft);
}

double LoftThicknessRatio(const SolidOptions& options, double start, double tipRadius,
                          double radius, double chord)
{
    const ThicknessTaper taper = ThicknessOf(options);
    // From where the options say, the taper goes on inwards too; from the
    // loft's start, the root's ratio holds inside it.
    const double from = options.taperFrom.value_or(start);
    const double inside = options.taperFrom ? -1.0 : 0.0;
    const double w = std::clamp((radius - from) / (tipRadius - from), inside, 1.0);
    const double ratio = std::min(taper.root + w * (taper.tip - taper.root), 0.5);
    if (std::holds_alternative<NacaFourDigit>(options.section) && chord * ratio < options.minThickness)
        return options.minThickness / chord;
    return ratio;
}
