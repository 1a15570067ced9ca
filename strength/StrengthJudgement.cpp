#include "strength/StrengthJudgement.h"

#include <algorithm>

const BladeStrength& JudgedStrength::Worse() const
{
    return WorsePoint() == JudgedPoint::DesignPoint ? designPoint : atRest;
}

JudgedPoint JudgedStrength::WorsePoint() const
{
    return designPoint.leastSafetyFactor < atRest.leastSafetyFactor ? JudgedPoint::DesignPoint
                                                                    : JudgedPoint::AtRest;
}

double JudgedStrength::SafetyFactorAt(std::size_t station) const
{
    return std::min(atRest.stations[station].safetyFactor,
                    designPoint.stations[station].safetyFactor);
}

JudgedStrength JudgeStrength(const StrengthBlade& blade, const AnalysedPropeller& propeller,
                             const Material& material)
{
    return JudgeStrength(blade, propeller, material,
                         Analyze(propeller, propeller.designAirspeed, propeller.designEngineSpeed));
}

JudgedStrength JudgeStrength(const StrengthBlade& blade, const AnalysedPropeller& propeller,
                             const Material& material, const PerformancePoint& designPoint)
{
    return {StrengthAt(blade, Analyze(propeller, 0.0, propeller.designEngineSpeed), material),
            StrengthAt(blade, designPoint, material)};
}
