#pragma once

#include "analysis/DesignCheck.h"
#include "analysis/DragBalance.h"
#include "analysis/MakerCharts.h"
#include "analysis/PerformanceSweep.h"

#include <optional>
#include <string>
#include <vector>

class CTavrinDoc;

// The off-design analysis of a document's designed blade, as the
// performance window shows and exports it. Worked out once per recompute:
// the two sweeps cost about a millisecond each, the makers' charts two.
struct DocumentPerformance {
    std::string refusal;  // why the case cannot be analysed, a sentence; empty when it was
    // Why the design check and where thrust meets drag mean nothing for this
    // case (it cannot be flown as designed, or the blade gives no thrust), a
    // sentence shown in their place; empty when they mean what they say.
    std::string checkWarning;
    DesignCheck check;
    std::vector<SweepPoint> airspeedSweep;     // 0 to 1.5 x the design airspeed, design engine speed
    std::vector<SweepPoint> engineSpeedSweep;  // 0.5 to 1.5 x the design engine speed, design airspeed
    std::optional<DragBalance> airspeedBalance;     // where thrust meets drag on the airspeed sweep
    std::optional<DragBalance> engineSpeedBalance;  // the same on the engine-speed sweep
    MakerCharts makerCharts;  // CT, CP and efficiency against J, static thrust and power, at the design engine speed
    double density = 0.0;     // kg/m^3, the case's air, for measured coefficients
    double diameter = 0.0;    // m

    // The optimum blade's thrust along the same sweeps, empty where the case
    // has none, and the pitch trim of the designed blade: its sentence, or why
    // there is none.
    std::vector<SweepPoint> optimumAirspeedSweep;
    std::vector<SweepPoint> optimumEngineSpeedSweep;
    std::string trimText;
    // The warnings of the sweeps' points (the CSV's warnings column) at
    // worst, "; " between them, but for unconverged stations, which
    // ConvergenceText counts; empty when none.
    std::string warnings;

    bool Analysed() const { return refusal.empty(); }
    // Operating points at which some station's inflow was not solved.
    std::size_t UnconvergedPoints() const;
};

// The analysis at the default lift limit, with the standard sweeps of
// `tavra-cli analyze` (kDesignAirspeedSweepPoints, kDesignEngineSpeedSweepPoints).
// A case the analysis refuses gives its reason and nothing else.
DocumentPerformance AnalyseDocument(const CTavrinDoc& document);

// Both sweeps as `tavra-cli analyze` prints them without ranges (the
// PerformanceCsv header and rows); only the header for a refused case.
std::string PerformanceCsvOf(const DocumentPerformance& performance);
