#pragma once

// The models an analysis with section polars may use beyond the polars
// themselves, each switchable. The design's analytic section uses none of
// them: its analysis stays as it always was.

// Lift gained by a rotating section past the start of its 2-D stall, as the
// centrifugal and Coriolis forces thin the separated boundary layer inboard.
enum class StallDelayModel {
    None,
    // Snel, Houwink and Bosschers (1994): 3 (c/r)^2 of the lift lacking
    // against 2 pi (a - a0).
    Snel,
    // Du and Selig (1998): lift and drag factors from c/r, r/R and the tip's
    // speed ratio, a = b = d = 1.
    DuSelig,
};

// The largest chord-to-radius ratio c/r a stall delay is taken at: both
// models were formed and checked on wind-turbine rotors, the largest c/r of
// whose measured sections is about 0.47 (the NREL Phase VI rotor's at 30 %
// of its radius, chord 0.711 m at 1.51 m; Hand et al., NREL/TP-500-29955,
// 2001; the stall-delay models compared on it by Breton, Coton and Moe, Wind
// Energy 11, 2008). A small propeller's inboard sections reach 0.6 to 0.94,
// where Snel's 3 (c/r)^2 would pass 1 and restore the whole inviscid lift; a
// section beyond the range takes the model at its edge, 3 x 0.47^2 = 0.66
// of the lift lacking for Snel's.
inline constexpr double kStallDelayMaxChordOverRadius = 0.47;

// What a section below the lowest polar's Reynolds number takes.
enum class ReynoldsBelowPolars {
    Clamped,     // the lowest polar as it is
    LaminarDrag, // its lift, its drag x (Re / Re_lowest)^-0.5 (laminar skin friction)
};

struct PolarPhysics {
    StallDelayModel stallDelay = StallDelayModel::Snel;
    ReynoldsBelowPolars belowPolars = ReynoldsBelowPolars::LaminarDrag;
    // Drag in the momentum balance's induction factors (Ning, 2014), not only
    // in the loads.
    bool dragInInduction = true;
};
