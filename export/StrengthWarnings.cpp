#include "export/StrengthWarnings.h"

#include "strength/StrengthJudgement.h"
#include "strength/StrengthText.h"

std::vector<std::string> StrengthWarningsOf(const BladeToJudge& blade, const Material& material,
                                            double margin)
{
    std::vector<std::string> warnings;
    const JudgedStrength judged = JudgeStrength(blade.blade, blade.propeller, material);
    if (auto warning = StrengthWarning(judged, material.name, margin))
        warnings.push_back(std::move(*warning));
    if (auto warning = SolidityWarning(blade.blade))
        warnings.push_back(std::move(*warning));
    return warnings;
}
