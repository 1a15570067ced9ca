#include "analysis/AnalysisWarnings.h"

#include "analysis/OperatingPoint.h"
#include "analysis/TabulatedSection.h"
#include "numerics/Constants.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

std::string Stations(std::size_t count)
{
    return count == 1 ? "1 station" : fmt::format("{} stations", count);
}
}  // namespace

PointWarnings WarningsOf(const AnalysedPropeller& p, const PerformancePoint& point)
{
    PointWarnings w;
    w.belowWithLaminarDrag = p.physics.belowPolars == ReynoldsBelowPolars::LaminarDrag;
    const double B = static_cast<double>(p.numBlades);
    for (std::size_t i = 0; i < point.stations.size(); ++i) {
        const StationPerformance& s = point.stations[i];
        if (p.polars && !s.atTip && !s.atHub) {
            w.reynoldsBelow += s.reynoldsRange == ReynoldsRange::Below ? 1 : 0;
            w.reynoldsAbove += s.reynoldsRange == ReynoldsRange::Above ? 1 : 0;
        }
        if (i < p.sections.size() &&
            B * p.sections[i].chord / (kTwoPi * p.sections[i].radius) > 1.0)
            ++w.overlapping;
        w.notConverged += s.converged ? 0 : 1;
    }
    const double V = point.airspeed;
    const double tipSpeed = kTwoPi * point.engineSpeed * (p.diameter * 0.5);
    w.tipMach = std::sqrt(V * V + tipSpeed * tipSpeed) / p.speedOfSound;
    w.tipMachBeyondCorrection = w.tipMach > kMaxCorrectedMach;
    for (const double figure : {point.thrust, point.torque, point.power, point.thrustCoefficient,
                                point.powerCoefficient, point.advanceRatio})
        w.notFinite = w.notFinite || !std::isfinite(figure);
    return w;
}

std::vector<std::string> WarningTexts(const PointWarnings& w)
{
    std::vector<std::string> texts;
    if (w.reynoldsBelow > 0)
        texts.push_back(fmt::format(
            "Reynolds number below the polars' range at {}: the lowest polar is used there{}",
            Stations(w.reynoldsBelow),
            w.belowWithLaminarDrag ? " with its drag raised as 1/sqrt(Re)" : ""));
    if (w.reynoldsAbove > 0)
        texts.push_back(fmt::format(
            "Reynolds number above the polars' range at {}: the highest polar is used there",
            Stations(w.reynoldsAbove)));
    if (w.overlapping > 0)
        texts.push_back(fmt::format("blades overlap near the hub (solidity above 1 at {})",
                                    Stations(w.overlapping)));
    if (w.tipMachBeyondCorrection)
        texts.push_back(fmt::format(
            "tip Mach number {:.2f} above {}: the compressibility correction does not hold there",
            w.tipMach, kMaxCorrectedMach));
    if (w.notConverged > 0)
        texts.push_back(fmt::format("inflow not converged at {}", Stations(w.notConverged)));
    if (w.notFinite)
        texts.push_back("the figures overflow at this operating point (they are not finite numbers)");
    return texts;
}

std::string JoinedWarningTexts(const PointWarnings& w)
{
    std::string joined;
    for (const std::string& text : WarningTexts(w)) {
        if (!joined.empty())
            joined += "; ";
        joined += text;
    }
    return joined;
}

void KeepWorst(PointWarnings& worst, const PointWarnings& w)
{
    worst.reynoldsBelow = std::max(worst.reynoldsBelow, w.reynoldsBelow);
    worst.belowWithLaminarDrag = worst.belowWithLaminarDrag || w.belowWithLaminarDrag;
    worst.reynoldsAbove = std::max(worst.reynoldsAbove, w.reynoldsAbove);
    worst.overlapping = std::max(worst.overlapping, w.overlapping);
    worst.notConverged = std::max(worst.notConverged, w.notConverged);
    worst.tipMach = std::max(worst.tipMach, w.tipMach);
    worst.tipMachBeyondCorrection = worst.tipMachBeyondCorrection || w.tipMachBeyondCorrection;
    worst.notFinite = worst.notFinite || w.notFinite;
}
