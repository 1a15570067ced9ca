#include "solidplan/SolidSize.h"

#include <cmath>

namespace {

// The fit's terms, MB (see the header).
constexpr double kBaseMb = 40.0;
constexpr double kPerBladeMb = 9.4;
constexpr double kPerCrowdedStationMb = 0.05;  // per blade squared and station
constexpr double kMarginFactor = 1.25;
constexpr double kTrianglesPerBladeAtReference = 440.0;  // 500 mm blade, 1 mm tolerance
constexpr double kReferenceDiameterMm = 500.0;
constexpr double kMbPerTriangle = 1.2e-3;

double SolidMb(double blades, double stations)
{
    return kBaseMb + kPerBladeMb * blades + kPerCrowdedStationMb * blades * blades * stations;
}

double MeshMb(double blades, double diameterMm, double toleranceMm)
{
    const double scale = diameterMm / kReferenceDiameterMm;
    return kMbPerTriangle * kTrianglesPerBladeAtReference * blades * scale * scale / toleranceMm;
}

}  // namespace

double EstimatedSolidMemoryMb(const PropellerOrder& order, std::optional<double> meshTolerance)
{
    const double blades = static_cast<double>(order.blades);
    const double stations = static_cast<double>(order.blade.stations.size());
    double estimate = SolidMb(blades, stations);
    if (meshTolerance)
        estimate += MeshMb(blades, 2.0 * order.blade.tipRadius, *meshTolerance);
    return kMarginFactor * estimate;
}

std::optional<std::string> WhySolidTooLarge(const PropellerOrder& order,
                                            std::optional<double> meshTolerance)
{
    const double estimate = EstimatedSolidMemoryMb(order, meshTolerance);
    if (!(estimate > kSolidMemoryLimitMb))
        return std::nullopt;
    const double solid = kMarginFactor * SolidMb(static_cast<double>(order.blades),
                                                 static_cast<double>(order.blade.stations.size()));
    // The mesh is named where it is a good part of the estimate.
    const double meshShare = 1.0 - solid / estimate;
    std::string change = "fewer blades or a coarser station spacing";
    if (meshShare > 0.5 && solid <= kSolidMemoryLimitMb)
        change = "a coarser tolerance";
    else if (meshShare > 0.25)
        change += ", or a coarser tolerance";
    const auto megabytes = [](double value) { return std::to_string(std::llround(value)) + " MB"; };
    return "A solid model of " + std::to_string(order.blades) + (order.blades == 1 ? " blade" : " blades") +
           " of " + std::to_string(order.blade.stations.size()) + " stations would take about " +
           megabytes(estimate) + " of memory, more than the " + megabytes(kSolidMemoryLimitMb) +
           " it may take: make it with " + change + ".";
}
