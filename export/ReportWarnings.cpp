#include "export/ReportWarnings.h"

#include "analysis/AnalysedPropeller.h"
#include "analysis/DesignCheck.h"
#include "document/TavrinDoc.h"
#include "export/CaseWarnings.h"
#include "export/DocumentOptimum.h"
#include "numerics/Constants.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string_view>

namespace {

// "3.4 times", "0.62 times", "12.3 times": two figures below 1, one decimal
// above.
std::string TimesText(double ratio)
{
    return ratio < 1.0 ? fmt::format("{:.2f}", ratio) : fmt::format("{:.1f}", ratio);
}

// The report's blade at the design point, or none where the analysis
// refuses it (the refusal is the case's warning, named already).
std::optional<DesignCheck> CheckOfReportBlade(const CTavrinDoc& document)
{
    try {
        return CheckDesign(AnalysedDesign(document.m_case, document.m_stations, document.ValidStationCount()));
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

}  // namespace

std::string DragMismatchSentence(double thrust, double drag, bool hasOptimumBlade,
                                 std::optional<double> trimDegrees)
{
    std::string text =
        thrust > 0.0
            ? fmt::format("This blade gives {} times the drag ({:.2f} N against {:.2f} N).", TimesText(thrust / drag),
                          thrust, drag)
            : fmt::format("This blade gives no thrust at the design point ({:.2f} N against {:.2f} N of drag).",
                          thrust, drag);
    const auto trim = [&trimDegrees](std::string_view set) {
        return fmt::format("{} every station {:.1f} deg {}", set, std::fabs(*trimDegrees),
                           *trimDegrees < 0.0 ? "flatter" : "steeper");
    };
    if (hasOptimumBlade && trimDegrees)
        text += fmt::format(" Carve the optimum blade, or {}.", trim("set"));
    else if (hasOptimumBlade)
        text += " Carve the optimum blade.";
    else if (trimDegrees)
        text += fmt::format(" {}.", trim("Set"));
    return text;
}

ReportWarnings WarningsOfReport(const CTavrinDoc& document)
{
    ReportWarnings result;
    result.sentences = CaseWarnings(document);
    if (WhyNotFlyableAsDesigned(document))
        return result;
    const std::optional<DesignCheck> check = CheckOfReportBlade(document);
    if (!check || std::fabs(check->thrustToDrag - 1.0) <= kMeetsDragWithin)
        return result;
    const DocumentOptimum optimum = OptimumOfDocument(document);
    result.offersOptimumBlade = optimum.Designed();
    result.offersTrim = optimum.trim.has_value();
    std::optional<double> trimDegrees;
    if (optimum.trim)
        trimDegrees = optimum.trim->bladeAngleChange * kDegreesPerRadian;
    result.sentences.push_back(
        DragMismatchSentence(check->thrust, check->drag, result.offersOptimumBlade, trimDegrees));
    return result;
}
