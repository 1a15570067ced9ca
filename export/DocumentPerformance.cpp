#include "export/DocumentPerformance.h"

#include "analysis/AnalysedPropeller.h"
#include "analysis/AnalysisWarnings.h"
#include "document/TavrinDoc.h"
#include "export/DocumentOptimum.h"
#include "export/CaseWarnings.h"
#include "export/PerformanceCsv.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

std::string CheckWarning(const CTavrinDoc& document, const DesignCheck& check)
{
    if (std::optional<std::string> why = WhyNotFlyableAsDesigned(document))
        return std::move(*why);
    if (!std::isfinite(check.thrust) || !(check.thrust > 0.0))
        return fmt::format("At the design point the analysed blade gives no thrust ({:.3g} N), so "
                           "there is nothing to weigh against the aircraft's drag.",
                           check.thrust);
    return {};
}

}  // namespace

std::size_t DocumentPerformance::UnconvergedPoints() const
{
    const auto unconverged = [](const SweepPoint& point) { return !point.performance.AllConverged(); };
    return static_cast<std::size_t>(std::count_if(airspeedSweep.begin(), airspeedSweep.end(), unconverged) +
                                    std::count_if(engineSpeedSweep.begin(), engineSpeedSweep.end(), unconverged));
}

DocumentPerformance AnalyseDocument(const CTavrinDoc& document)
{
    DocumentPerformance result;
    try {
        const AnalysedPropeller propeller =
            AnalysedDesign(document.m_case, document.m_stations, document.ValidStationCount());
        result.check = CheckDesign(propeller);
        result.airspeedSweep = DesignAirspeedSweep(propeller, kDesignAirspeedSweepPoints);
        result.engineSpeedSweep = DesignEngineSpeedSweep(propeller, kDesignEngineSpeedSweepPoints);
        result.makerCharts = MakeMakerCharts(propeller, propeller.designEngineSpeed,
                                             AdvanceRatioChartEnd(propeller));
        result.density = propeller.density;
        result.diameter = propeller.diameter;
    } catch (const Refusal& error) {
        DocumentPerformance refused;
        refused.refusal = error.what();
        return refused;
    }
    result.checkWarning = CheckWarning(document, result.check);
    result.airspeedBalance = ThrustMeetsDrag(result.airspeedSweep);
    result.engineSpeedBalance = ThrustMeetsDrag(result.engineSpeedSweep);
    const DocumentOptimum optimum = OptimumOfDocument(document);
    OptimumSweeps sweeps = OptimumSweepsOf(optimum);
    result.optimumAirspeedSweep = std::move(sweeps.airspeedSweep);
    result.optimumEngineSpeedSweep = std::move(sweeps.engineSpeedSweep);
    result.trimText = optimum.trimText;
    PointWarnings worst;
    for (const std::vector<SweepPoint>* sweep : {&result.airspeedSweep, &result.engineSpeedSweep})
        for (const SweepPoint& point : *sweep)
            KeepWorst(worst, point.performance.warnings);
    worst.notConverged = 0;
    result.warnings = JoinedWarningTexts(worst);
    return result;
}

std::string PerformanceCsvOf(const DocumentPerformance& performance)
{
    std::vector<SweepPoint> points = performance.airspeedSweep;
    points.insert(points.end(), performance.engineSpeedSweep.begin(), performance.engineSpeedSweep.end());
    return PerformanceCsv(points);
}
