#include "export/DocumentOptimum.h"

#include "document/TavrinDoc.h"
#include "optimum/ThinSections.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

struct OptimumLimitsPart {
    OptimumLimitsChoice choice;
};

}  // namespace

const OptimumLimitsChoice& OptimumLimitsOf(const CTavrinDoc& document)
{
    static const OptimumLimitsChoice unconstrained;
    const OptimumLimitsPart* part = document.Parts().Find<OptimumLimitsPart>();
    return part != nullptr ? part->choice : unconstrained;
}

void SetOptimumLimits(CTavrinDoc& document, const OptimumLimitsChoice& choice)
{
    document.Parts().Get<OptimumLimitsPart>().choice = choice;
}

std::string OptimumLimitsText(const OptimumLimitsChoice& choice, const OptimumBlade* blade)
{
    std::string thin;
    if (blade != nullptr)
        if (const auto warning = ThinSectionsWarning(
                *blade, choice.limits.value_or(PrintingLimits(kDefaultNozzleDiameter))))
            thin = " " + *warning;
    if (!choice.limits)
        return "The minimum-induced-loss blade, without the limits of making it." + thin;
    const BuildableLimits& limits = *choice.limits;
    std::string text = fmt::format(
        "The buildable optimum: at least {:g} mm thick and {:g} mm wide from a hub radius of "
        "{:g} mm",
        limits.minThickness * 1000.0, limits.minChord * 1000.0, choice.hubRadius * 1000.0);
    if (limits.material) {
        text += fmt::format(", in {} with a least safety factor of {:g}", limits.material->name,
                            limits.leastSafetyFactor);
        if (blade != nullptr && blade->strength) {
            const BladeStrength& s = *blade->strength;
            text += fmt::format(" ({:.2f} {} at {:.0f} rev/min, at {:g} mm from the axis)",
                                s.leastSafetyFactor,
                                s.airspeed == 0.0 ? std::string("at rest")
                                                  : fmt::format("at {:g} m/s", s.airspeed),
                                s.engineSpeed * 60.0, s.leastSafetyRadius * 1000.0);
        }
    }
    return text + "." + thin;
}

OptimumOptions OptimumOptionsOf(const CTavrinDoc& document)
{
    const OptimumLimitsChoice& choice = OptimumLimitsOf(document);
    OptimumOptions options;
    options.limits = choice.limits;
    options.hubRadius = choice.hubRadius;
    return options;
}

OptimumBlade DocumentOptimumBlade(const CTavrinDoc& document)
{
    return DesignOptimumBlade(document.m_case, OptimumOptionsOf(document));
}

DocumentOptimum OptimumOfDocument(const CTavrinDoc& document)
{
    DocumentOptimum result;
    try {
        result.blade = DocumentOptimumBlade(document);
        result.check = CheckDesign(result.blade.propeller);
    } catch (const Refusal& error) {
        result.refusal = error.what();
    }
    try {
        result.trim = TrimPitch(
            AnalysedDesign(document.m_case, document.m_stations, document.ValidStationCount()));
        result.trimText = PitchTrimSentence(*result.trim);
    } catch (const Refusal& error) {
        result.trimText = error.what();
    }
    return result;
}

OptimumSweeps OptimumSweepsOf(const DocumentOptimum& optimum)
{
    OptimumSweeps sweeps;
    if (!optimum.Designed())
        return sweeps;
    sweeps.airspeedSweep = DesignAirspeedSweep(optimum.blade.propeller, kDesignAirspeedSweepPoints);
    sweeps.engineSpeedSweep =
        DesignEngineSpeedSweep(optimum.blade.propeller, kDesignEngineSpeedSweepPoints);
    return sweeps;
}
