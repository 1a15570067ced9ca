#include "analysis/SectionModel.h"

#include "numerics/Constants.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kQuarterPi = kPi * 0.25;
constexpr double kHalfPi = kPi * 0.5;
}  // namespace

SectionCoefficients SectionCoefficientsAt(const SectionModel& section, double angleOfAttack,
                                          double compressibility)
{
    return SectionAtCompressibility(section, compressibility).At(angleOfAttack);
}

SectionAtCompressibility::SectionAtCompressibility(const SectionModel& section,
                                                   double compressibility)
    : m_zeroLiftAoa(section.zeroLiftAoa),
      m_dragLiftRatio(section.dragLiftRatio),
      m_maxLift(section.maxLiftCoefficient),
      m_slope(kTwoPi / compressibility),
      m_stallAngle(std::min(section.maxLiftCoefficient / m_slope, kHalfPi)),
      m_sinStallSquared(std::sin(m_stallAngle) * std::sin(m_stallAngle))
{
}

SectionCoefficients SectionAtCompressibility::At(double angleOfAttack) const
{
    // Angle above zero lift, in [-pi, pi]; its magnitude drives everything.
    double above = angleOfAttack - m_zeroLiftAoa;
    if (!(above >= -kPi && above <= kPi))
        above = std::remainder(above, kTwoPi);
    const double x = std::fabs(above);

    const double envelope = x > kQuarterPi ? m_maxLift * std::sin(x + x) : m_maxLift;
    const double magnitude = std::min(m_slope * x, envelope);

    SectionCoefficients result;
    result.lift = above < 0.0 ? -magnitude : magnitude;
    double separation = 0.0;
    if (x > m_stallAngle) {
        const double s = std::sin(x);
        separation = std::max(0.0, 2.0 * (s * s - m_sinStallSquared));
    }
    result.drag = m_dragLiftRatio * std::fabs(magnitude) + separation;
    return result;
}
