#include "strength/StrengthJudgement.h"

#include "analysis/OperatingPoint.h"

JudgedStrength JudgeStrength(const StrengthBlade& blade, const AnalysedPropeller& propeller,
                             const Material& material)
{
    JudgedStrength atRest{
        StrengthAt(blade, Analyze(propeller, 0.0, propeller.designEngineSpeed), material),
        JudgedPoint::AtRest};
    JudgedStrength design{StrengthAt(blade,
                                     Analyze(propeller, propeller.designAirspeed,
                                             propeller.designEngineSpeed),
                                     material),
                          JudgedPoint::DesignPoint};
    return design.strength.leastSafetyFactor < atRest.strength.leastSafetyFactor ? design
                                                                                  : atRest;
}

JudgedStrength StrengthAtPoint(const StrengthBlade& blade, const AnalysedPropeller& propeller,
                               double airspeed, double engineSpeed, const Material& material)
{
    return {StrengthAt(blade, Analyze(propeller, airspeed, engineSpeed), material),
            JudgedPoint::Given};
}
