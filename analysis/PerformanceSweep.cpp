#include "analysis/PerformanceSweep.h"

#include "text/Refusal.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

double AircraftDrag(const AnalysedPropeller& p, double airspeed)
{
    return airspeed * airspeed * p.density * 0.5 * p.dragArea;
}

std::vector<double> EvenlySpaced(double from, double to, std::size_t count)
{
    if (count == 0)
        throw Refusal("A sweep needs at least one point.");
    if (!std::isfinite(from) || !std::isfinite(to))
        throw Refusal(fmt::format(
            "A sweep from {} to {} cannot be made; both ends must be finite.", from, to));
    std::vector<double> values(count);
    values[0] = from;
    if (count > 1) {
        const double last = static_cast<double>(count - 1);
        for (std::size_t i = 1; i + 1 < count; ++i)
            values[i] = from + (to - from) * (static_cast<double>(i) / last);
        values[count - 1] = to;
    }
    return values;
}

std::vector<SweepPoint> SweepAirspeeds(const AnalysedPropeller& p,
                                       std::span<const double> airspeeds, double engineSpeed)
{
    std::vector<SweepPoint> sweep;
    sweep.reserve(airspeeds.size());
    for (const double V : airspeeds)
        sweep.push_back({Analyze(p, V, engineSpeed), AircraftDrag(p, V)});
    return sweep;
}

std::vector<SweepPoint> SweepEngineSpeeds(const AnalysedPropeller& p, double airspeed,
                                          std::span<const double> engineSpeeds)
{
    std::vector<SweepPoint> sweep;
    sweep.reserve(engineSpeeds.size());
    const double drag = AircraftDrag(p, airspeed);
    for (const double n : engineSpeeds)
        sweep.push_back({Analyze(p, airspeed, n), drag});
    return sweep;
}

std::vector<SweepPoint> DesignAirspeedSweep(const AnalysedPropeller& p, std::size_t count)
{
    const std::vector<double> airspeeds = EvenlySpaced(0.0, p.designAirspeed * 1.5, count);
    return SweepAirspeeds(p, airspeeds, p.designEngineSpeed);
}

std::vector<SweepPoint> DesignEngineSpeedSweep(const AnalysedPropeller& p, std::size_t count)
{
    const std::vector<double> engineSpeeds =
        EvenlySpaced(p.designEngineSpeed * 0.5, p.designEngineSpeed * 1.5, count);
    return SweepEngineSpeeds(p, p.designAirspeed, engineSpeeds);
}
