#include "optimum/ThinSections.h"

#include "optimum/OptimumBlade.h"

#include <fmt/format.h>

std::optional<std::string> ThinSectionsWarning(const OptimumBlade& blade,
                                               const BuildableLimits& limits)
{
    const double hub = blade.propeller.hubRadius;
    const double tip = blade.propeller.diameter * 0.5;
    double from = 0.0;
    double to = 0.0;
    double thinnest = 0.0;
    double thinnestAt = 0.0;
    bool thin = false;
    for (const OptimumStation& s : blade.stations) {
        if (!(s.chord > 0.0))
            continue;
        const double thickness = s.chord * ThicknessRatioAt(limits, s.radius, hub, tip);
        // The buildable optimum widens a station to the least thickness over its
        // thickness ratio; times the ratio again that can come back an ulp short,
        // which is no thinner to any maker.
        if (!(thickness < limits.minThickness * (1.0 - 1e-9)))
            continue;
        if (!thin || thickness < thinnest) {
            thinnest = thickness;
            thinnestAt = s.radius;
        }
        from = thin ? from : s.radius;
        to = s.radius;
        thin = true;
    }
    if (!thin)
        return std::nullopt;
    return fmt::format(
        "The optimum blade is thinner than {:g} mm between {:g} and {:g} mm from the axis, "
        "{:.2f} mm at its thinnest (at {:g} mm): too thin to make; the buildable optimum "
        "widens it to that thickness.",
        limits.minThickness * 1000.0, from * 1000.0, to * 1000.0, thinnest * 1000.0,
        thinnestAt * 1000.0);
}
