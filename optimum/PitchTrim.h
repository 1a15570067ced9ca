#pragma once

#include "analysis/AnalysedPropeller.h"

#include <optional>
#include <string>

// The one change of blade angle, the same at every station, that makes a
// blade give the aircraft's drag as thrust at the design point, and what the
// blade then does there.
struct PitchTrim {
    double bladeAngleChange = 0.0;     // rad; negative: flatter (less pitch)
    double thrust = 0.0;               // N, the analysed thrust after the change
    double power = 0.0;                // W
    std::optional<double> efficiency;  // none while the blade absorbs no power
    double drag = 0.0;                 // N, the aircraft's drag at the design airspeed
    double airspeed = 0.0;             // m/s, the design point
    double engineSpeed = 0.0;          // rev/s
};

// Solves the analysis (OperatingPoint.h) at the design point for the change
// of blade angle, with TOMS 748 on a bracket sought from no change outward in
// steps that double, to 90 degrees either way. Throws Refusal,
// with a sentence for the user, as Analyze does, or when no change within 90
// degrees gives the drag.
PitchTrim TrimPitch(const AnalysedPropeller& propeller);

// The blade with every section's blade angle changed by `change` (rad).
AnalysedPropeller WithBladeAngleChange(const AnalysedPropeller& propeller, double change);

// What a builder does with the trim, one sentence:
// "Set every station 17.3 deg flatter to meet the drag at 50 m/s and 400 rev/s: it then gives
// 4.06 N for 225 W at efficiency 0.90."
std::string PitchTrimSentence(const PitchTrim& trim);
