#include "analysis/MakerCharts.h"

#include "numerics/Constants.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kSecondsPerMinute = 60.0;

// The blade angle at a radius, linear between the sections.
double BladeAngleAt(const std::vector<BladeSection>& sections, double radius)
{
    if (radius <= sections.front().radius)
        return sections.front().bladeAngle;
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const BladeSection& a = sections[i - 1];
        const BladeSection& b = sections[i];
        if (radius <= b.radius) {
            if (!(b.radius > a.radius))
                return b.bladeAngle;
            const double t = (radius - a.radius) / (b.radius - a.radius);
            return a.bladeAngle + (b.bladeAngle - a.bladeAngle) * t;
        }
    }
    return sections.back().bladeAngle;
}

}  // namespace

double PitchRatio(const AnalysedPropeller& p)
{
    if (p.sections.empty() || !(p.diameter > 0.0))
        return 0.0;
    const double radius = 0.75 * (p.diameter * 0.5);
    return kTwoPi * radius * std::tan(BladeAngleAt(p.sections, radius)) / p.diameter;
}

double AdvanceRatioChartEnd(const AnalysedPropeller& p)
{
    double end = std::max(0.5, 1.6 * PitchRatio(p));
    if (p.designAirspeed > 0.0 && p.designEngineSpeed > 0.0 && p.diameter > 0.0)
        end = std::max(end, 1.5 * p.designAirspeed / (p.designEngineSpeed * p.diameter));
    return end;
}

MakerCharts MakeMakerCharts(const AnalysedPropeller& p, double engineSpeed, double toAdvanceRatio)
{
    if (!(std::isfinite(toAdvanceRatio) && toAdvanceRatio > 0.0))
        throw Refusal(fmt::format(
            "The charts cannot run to an advance ratio of {}; it must be a number above 0.",
            toAdvanceRatio));
    MakerCharts charts;
    charts.engineSpeed = engineSpeed;
    std::vector<double> airspeeds = EvenlySpaced(0.0, toAdvanceRatio, kAdvanceRatioChartPoints);
    for (double& v : airspeeds)
        v = v * engineSpeed * p.diameter;  // V = J n D
    charts.advanceRatioSweep = SweepAirspeeds(p, airspeeds, engineSpeed);
    const std::vector<double> engineSpeeds = EvenlySpaced(
        kStaticChartFrom * engineSpeed, kStaticChartTo * engineSpeed, kStaticChartPoints);
    charts.staticSweep = SweepEngineSpeeds(p, 0.0, engineSpeeds);
    return charts;
}

double StaticThrustFromCoefficient(double thrustCoefficient, double rpm, double density,
                                   double diameter)
{
    const double n = rpm / kSecondsPerMinute;
    return thrustCoefficient * density * n * n * std::pow(diameter, 4.0);
}

double StaticPowerFromCoefficient(double powerCoefficient, double rpm, double density,
                                  double diameter)
{
    const double n = rpm / kSecondsPerMinute;
    return powerCoefficient * density * n * n * n * std::pow(diameter, 5.0);
}

PointWarnings ChartWarnings(const MakerCharts& charts)
{
    PointWarnings worst;
    for (const std::vector<SweepPoint>* sweep : {&charts.advanceRatioSweep, &charts.staticSweep})
        for (const SweepPoint& point : *sweep)
            KeepWorst(worst, point.performance.warnings);
    return worst;
}
