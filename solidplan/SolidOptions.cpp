#include "solidplan/SolidOptions.h"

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
