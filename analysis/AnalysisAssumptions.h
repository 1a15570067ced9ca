#pragma once

#include <array>
#include <string_view>

// What the off-design analysis assumes, in short, one sentence a line: the
// performance window states these lines, and docs/analysis.md, the account
// of the analysis, repeats them word for word before it goes into the detail.
inline constexpr std::array<std::string_view, 6> kAnalysisAssumptions = {
    "The designed blade: the valid stations' radius, chord and blade angle, from the 5 mm hub "
    "cut-off to the tip; all blades alike, rigid, in steady axial flow; no hub loss and no "
    "interference with the aircraft.",
    "The case's air: its density and speed of sound; the section does not change with the "
    "Reynolds number.",
    "The design's section: lift 2 pi per radian above the zero-lift angle over the "
    "compressibility factor, drag the case's drag-to-lift ratio x |lift|, no drag rise with Mach "
    "number.",
    "A simple stall: the lift coefficient held at 1.2 at most and falling like a flat plate's "
    "beyond 45 degrees, the drag rising toward the flat plate's.",
    "Blade-element and momentum theory for each annulus, with axial and swirl induction and "
    "Prandtl's tip loss, solved for the inflow angle at every station.",
    "The aircraft's drag: dynamic pressure x drag area at every airspeed, with the case's "
    "density.",
};
