#include "export/PerformanceText.h"

#include <fmt/format.h>

std::string DesignCheckText(const DesignCheck& check)
{
    const PerformancePoint& p = check.designPoint;
    const std::string margin = check.thrustSurplus < 0.0
                                   ? fmt::format("{:.2f} N short", -check.thrustSurplus)
                                   : fmt::format("{:.2f} N to spare", check.thrustSurplus);
    return fmt::format("At the design point, {:g} m/s and {:g} rev/s, the blade gives {:.2f} N of thrust "
                       "against the aircraft's {:.2f} N of drag: {:.3f} times the drag, {}.",
                       p.airspeed, p.engineSpeed, check.thrust, check.drag, check.thrustToDrag, margin);
}

std::string AirspeedBalanceText(const DocumentPerformance& performance)
{
    const std::vector<SweepPoint>& sweep = performance.airspeedSweep;
    if (sweep.empty())
        return {};
    const double engineSpeed = sweep.front().performance.engineSpeed;
    if (const auto& balance = performance.airspeedBalance)
        return fmt::format("At {:g} rev/s thrust equals drag at {:.1f} m/s, the top speed in level flight.",
                           engineSpeed, balance->airspeed);
    if (sweep.back().performance.thrust > sweep.back().aircraftDrag)
        return fmt::format("At {:g} rev/s thrust stays above the drag up to {:g} m/s.", engineSpeed,
                           sweep.back().performance.airspeed);
    return fmt::format("At {:g} rev/s thrust stays below the drag at every airspeed.", engineSpeed);
}

std::string EngineSpeedBalanceText(const DocumentPerformance& performance)
{
    const std::vector<SweepPoint>& sweep = performance.engineSpeedSweep;
    if (sweep.empty())
        return {};
    const double airspeed = sweep.front().performance.airspeed;
    if (const auto& balance = performance.engineSpeedBalance)
        return fmt::format("At {:g} m/s thrust equals drag at {:.1f} rev/s.", airspeed, balance->engineSpeed);
    if (sweep.front().performance.thrust > sweep.front().aircraftDrag)
        return fmt::format("At {:g} m/s thrust stays above the drag down to {:g} rev/s.", airspeed,
                           sweep.front().performance.engineSpeed);
    return fmt::format("At {:g} m/s thrust stays below the drag up to {:g} rev/s.", airspeed,
                       sweep.back().performance.engineSpeed);
}

std::string ConvergenceText(const DocumentPerformance& performance)
{
    const std::size_t unconverged = performance.UnconvergedPoints();
    if (unconverged == 0)
        return {};
    return fmt::format("At {} of the {} operating points the inflow of some station was not solved; "
                       "their figures are approximate.",
                       unconverged, performance.airspeedSweep.size() + performance.engineSpeedSweep.size());
}

std::string AirspeedChartTitle(double engineSpeed)
{
    return fmt::format("Thrust and drag against airspeed at {:g} rev/s", engineSpeed);
}

std::string EngineSpeedChartTitle(double airspeed)
{
    return fmt::format("Thrust and drag against engine speed at {:g} m/s", airspeed);
}

std::string ReadWithCareText(const std::string& joinedWarnings)
{
    return joinedWarnings.empty() ? std::string() : "Read the figures with care: " + joinedWarnings + ".";
}
