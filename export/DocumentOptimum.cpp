#include "export/DocumentOptimum.h"

#include "document/TavrinDoc.h"
#include "text/Refusal.h"

#include <stdexcept>

DocumentOptimum OptimumOfDocument(const CTavrinDoc& document)
{
    DocumentOptimum result;
    try {
        result.blade = DesignOptimumBlade(document.m_case);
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
