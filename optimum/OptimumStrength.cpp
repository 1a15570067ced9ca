#include "optimum/OptimumStrength.h"

#include "optimum/OptimumBlade.h"
#include "sections/SectionOutline.h"

#include <algorithm>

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

const BladeStrength& JudgedStrength::Worse() const
{
    return designPoint.leastSafetyFactor < atRest.leastSafetyFactor ? designPoint : atRest;
}

double JudgedStrength::SafetyFactorAt(std::size_t station) const
{
    return std::min(atRest.stations[station].safetyFactor,
                    designPoint.stations[station].safetyFactor);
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
    const AnalysedPropeller& p = blade.propeller;
    JudgedStrength judged;
    judged.atRest = StrengthAt(strengthBlade, Analyze(p, 0.0, p.designEngineSpeed), material);
    judged.designPoint = StrengthAt(strengthBlade, designPoint, material);
    return judged;
}
