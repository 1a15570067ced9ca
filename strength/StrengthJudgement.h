#pragma once

#include "analysis/AnalysedPropeller.h"
#include "analysis/OperatingPoint.h"
#include "strength/BladeStrength.h"

#include <cstddef>

// The least safety factor a builder should accept unless told otherwise.
inline constexpr double kDefaultSafetyFactor = 2.0;

// Where a blade's strength was judged.
enum class JudgedPoint {
    DesignPoint,  // the design airspeed and engine speed
    AtRest,       // no airspeed, the design engine speed: usually the worse
    Given,        // an airspeed and engine speed the user gave
};

// A blade's strength at the two points every blade that leaves Tavra is
// judged at: at rest at the design engine speed (the sections stalled, the
// thrust large) and at the design point.
struct JudgedStrength {
    BladeStrength atRest;
    BladeStrength designPoint;

    // The point with the smaller least safety factor (at rest where equal),
    // and which one it is.
    const BladeStrength& Worse() const;
    JudgedPoint WorsePoint() const;
    // The smaller of the two points' safety factors at a station.
    double SafetyFactorAt(std::size_t station) const;
};

// Analyses the propeller at both points and judges the blade in the
// material. Throws as Analyze and StrengthAt do.
JudgedStrength JudgeStrength(const StrengthBlade& blade, const AnalysedPropeller& propeller,
                             const Material& material);

// The same with the design point's analysis given, for a caller that has it.
JudgedStrength JudgeStrength(const StrengthBlade& blade, const AnalysedPropeller& propeller,
                             const Material& material, const PerformancePoint& designPoint);
