#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct AnalysedPropeller;
struct PerformancePoint;

// What a user should know before trusting one operating point's figures.
struct PointWarnings {
    std::size_t reynoldsBelow = 0;  // stations below the polars' Reynolds numbers
    std::size_t reynoldsAbove = 0;  // stations above them
    bool belowWithLaminarDrag = false;  // those below take the lowest polar's drag x (Re/Re_lowest)^-0.5
    std::size_t overlapping = 0;    // stations where the blades overlap: B c / (2 pi r) above 1
    double tipMach = 0.0;           // of the tip's helix speed
    bool tipMachBeyondCorrection = false;  // above kMaxCorrectedMach
    std::size_t notConverged = 0;   // stations whose inflow equation was not solved
    // The point's figures (thrust, torque, power, their coefficients, the
    // advance ratio) are not all finite: they overflowed, as at an engine
    // speed near 0; the point does not count as converged then.
    bool notFinite = false;

    bool Any() const
    {
        return reynoldsBelow > 0 || reynoldsAbove > 0 || overlapping > 0 ||
               tipMachBeyondCorrection || notConverged > 0 || notFinite;
    }
};

// Adds a point's warnings to the worst of several: of each kind the most
// stations, and the highest tip Mach number.
void KeepWorst(PointWarnings& worst, const PointWarnings& point);

// The warnings of a point the propeller was analysed at.
PointWarnings WarningsOf(const AnalysedPropeller& propeller, const PerformancePoint& point);

// One sentence per warning, in the order of the fields above: the texts the
// command line's CSV and the application show. None holds a comma or a
// semicolon, so they can stand in a CSV field joined by "; ".
std::vector<std::string> WarningTexts(const PointWarnings& warnings);
std::string JoinedWarningTexts(const PointWarnings& warnings);
