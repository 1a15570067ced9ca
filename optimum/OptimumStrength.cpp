#include "optimum/OptimumStrength.h"

#include "optimum/OptimumBlade.h"
#include "sections/SectionOutline.h"


StrengthBlade StrengthBladeOf(const OptimumBlade& blade, const BuildableLimits& limits)
{
    StrengthBlade out;
    out.tipRadius = blade.propeller.diameter * 0.5;
    out.blades = blade.propeller.numBlades;
    const double hub = blade.propeller.hubRadius;
    for (const OptimumStation& s : blade.stations) {
        const double ratio = ThicknessRatioAt(limits, s.radius, hub, out.tipRadius);
        out.stations.push_back({s.radius, s.chord, s.bladeAngle,
                                PropertiesOfOutline(SectionOutline(NacaFourDigit{}, ratio))});
    }
    return out;
}

JudgedStrength JudgeStrength(const OptimumBlade& blade, const StrengthBlade& strengthBlade,
                             const Material& material)
{
    const AnalysedPropeller& p = blade.propeller;
    return JudgeStrength(blade, strengthBlade, material,
                         Analyze(p, p.designAirspeed, p.designEngineSpeed));
}

JudgedStrength JudgeStrength(const OptimumBlade& blade, const StrengthBlade& strengthBlade,
                             const Material& material, const PerformancePoint& designPoint)
{
    return JudgeStrength(strengthBlade, blade.propeller, material, designPoint);
}
