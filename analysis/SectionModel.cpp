#include "analysis/SectionModel.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kQuarterPi = kPi * 0.25;
constexpr double kHalfPi = kPi * 0.5;
}  // namespace

SectionCoefficients SectionCoefficientsAt(const SectionModel& section, double angleOfAttack,
                                          double compressibility)
{
    // Angle above zero lift, in [-pi, pi]; its magnitude drives everything.
    const double above = std::remainder(angleOfAttack - section.zeroLiftAoa, kTwoPi);
    const double x = std::fabs(above);
    const double slope = kTwoPi / compressibility;
    const double limit = section.maxLiftCoefficient;

    const double envelope = x > kQuarterPi ? limit * std::sin(x + x) : limit;
    const double magnitude = std::min(slope * x, envelope);

    SectionCoefficients result;
    result.lift = above < 0.0 ? -magnitude : magnitude;

    const double stallAngle = std::min(limit / slope, kHalfPi);
    double separation = 0.0;
    if (x > stallAngle) {
        const double s = std::sin(x);
        const double sStall = std::sin(stallAngle);
        separation = std::max(0.0, 2.0 * (s * s - sStall * sStall));
    }
    result.drag = section.dragLiftRatio * std::fabs(magnitude) + separation;
    return result;
}
