#pragma once

#include <optional>
#include <string>
#include <vector>

class CTavrinDoc;

// What the report window says above its report, and what is printed under
// the report on paper: the case's warnings (CaseWarnings), then, for a case
// that can be flown, whether the report's blade meets the aircraft's drag at
// the design point and what to do when it does not. Worked out once per
// recompute.
struct ReportWarnings {
    std::vector<std::string> sentences;  // each a paragraph; empty when there is nothing to say
    // The report's blade misses the drag and the case has an optimum blade,
    // or a pitch trim of the report's blade: the window offers them.
    bool offersOptimumBlade = false;
    bool offersTrim = false;
};

// Thrust within this fraction of the drag meets it: the analysis at the
// default station spacing is itself about 1 % short of a finely divided
// blade, so a closer claim would say nothing.
inline constexpr double kMeetsDragWithin = 0.02;

ReportWarnings WarningsOfReport(const CTavrinDoc& document);

// "This blade gives 3.4 times the drag (13.79 N against 4.06 N). Carve the
// optimum blade, or set every station 4.9 deg flatter." The second sentence
// names what there is: the optimum blade, the pitch trim (deg, negative:
// flatter), both or neither. Thrust and drag in N.
std::string DragMismatchSentence(double thrust, double drag, bool hasOptimumBlade,
                                 std::optional<double> trimDegrees);
