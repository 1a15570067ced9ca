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
    if (const auto* naca = std::get_if<NacaFourDigit>(&options.section)) {
        const double root = naca->thickness / 100.0;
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
    const double w = std::clamp((radius - start) / (tipRadius - start), 0.0, 1.0);
    const double ratio = taper.root + w * (taper.tip - taper.root);
    if (std::holds_alternative<NacaFourDigit>(options.section) && chord * ratio < options.minThickness)
        return options.minThickness / chord;
    return ratio;
}
