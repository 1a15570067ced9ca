#include "optimum/BuildableLimits.h"

#include "text/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

BuildableLimits PrintingLimits(double nozzleDiameter)
{
    BuildableLimits limits;
    limits.minThickness = 2.0 * nozzleDiameter;
    limits.material = MaterialNamed("PLA");
    return limits;
}

BuildableLimits CarvingLimits()
{
    BuildableLimits limits;
    limits.minThickness = 0.002;
    limits.material = MaterialNamed("beech");
    return limits;
}

double ThicknessRatioAt(const BuildableLimits& limits, double r, double hubRadius,
                        double tipRadius)
{
    const double w = std::clamp((r - hubRadius) / (tipRadius - hubRadius), 0.0, 1.0);
    return limits.rootThicknessRatio + w * (limits.tipThicknessRatio - limits.rootThicknessRatio);
}

void CheckBuildableLimits(const BuildableLimits& limits)
{
    const auto length = [](const char* what, double metres) {
        if (!std::isfinite(metres) || metres < 0.0)
            throw Refusal(fmt::format("A {} of {:g} mm cannot be built to; it must be 0 mm or more.",
                                      what, metres * 1000.0));
    };
    length("least thickness", limits.minThickness);
    length("least chord", limits.minChord);
    for (const double ratio : {limits.rootThicknessRatio, limits.tipThicknessRatio})
        if (!(ratio > 0.0 && ratio <= 0.5))
            throw Refusal(fmt::format(
                "A section {:g} % of its chord thick cannot be built to; it must be above 0 % "
                "and at most 50 %.",
                ratio * 100.0));
    if (limits.material &&
        !(std::isfinite(limits.leastSafetyFactor) && limits.leastSafetyFactor >= 1.0))
        throw Refusal(fmt::format(
            "A least safety factor of {:g} leaves no margin; it must be 1 or more.",
            limits.leastSafetyFactor));
}
