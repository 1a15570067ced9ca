#pragma once

#include "analysis/AnalysedPropeller.h"
#include "strength/BladeStrength.h"

// The least safety factor a builder should accept unless told otherwise.
inline constexpr double kDefaultSafetyFactor = 2.0;

// Where a blade's strength was judged.
enum class JudgedPoint {
    DesignPoint,  // the design airspeed and engine speed
    AtRest,       // no airspeed, the design engine speed: usually the worst
    Given,        // an airspeed and engine speed the user gave
};

// A blade's strength at the point it was judged at.
struct JudgedStrength {
    BladeStrength strength;
    JudgedPoint point = JudgedPoint::DesignPoint;
};

// The blade judged at the design point and at rest at the design engine
// speed, as the analysis of the propeller gives their loads: the one of the
// smaller least safety factor (at rest where they are equal). Throws as
// Analyze and StrengthAt do.
JudgedStrength JudgeStrength(const StrengthBlade& blade, const AnalysedPropeller& propeller,
                             const Material& material);

// The blade at the given airspeed (m/s) and engine speed (rev/s). Throws as
// Analyze and StrengthAt do.
JudgedStrength StrengthAtPoint(const StrengthBlade& blade, const AnalysedPropeller& propeller,
                               double airspeed, double engineSpeed, const Material& material);
