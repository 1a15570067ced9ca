#include "strength/OutboardLoads.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Integrals of q and of q rho over [a, b] for q linear from qa to qb.
CSpanLoad::Outboard Segment(double a, double b, double qa, double qb)
{
    const double h = b - a;
    const double force = h * (qa + qb) / 2.0;
    const double firstMoment = h * (qa * (2.0 * a + b) + qb * (a + 2.0 * b)) / 6.0;
    return {force, firstMoment};
}

// The same over [r, R] for q = qLast sqrt((R - rho) / L), L the distance from
// the last section to the tip: with u = R - r, the integral of q is
// qLast (2/3) u^1.5 / sqrt(L), that of q rho qLast (R (2/3) u^1.5 - (2/5) u^2.5) / sqrt(L).
CSpanLoad::Outboard TipSegment(double r, double tip, double qLast, double lastRadius)
{
    const double length = tip - lastRadius;
    const double u = tip - r;
    if (!(length > 0.0) || !(u > 0.0))
        return {};
    const double scale = qLast / std::sqrt(length);
    const double u15 = u * std::sqrt(u);
    return {scale * (2.0 / 3.0) * u15, scale * (tip * (2.0 / 3.0) * u15 - 0.4 * u15 * u)};
}

}  // namespace

CSpanLoad::CSpanLoad(std::vector<double> radii, std::vector<double> values, double tipRadius)
    : m_radii(std::move(radii)), m_values(std::move(values)), m_tipRadius(tipRadius)
{
    const std::size_t n = m_radii.size();
    m_force.assign(n, 0.0);
    m_firstMoment.assign(n, 0.0);
    if (n == 0)
        return;
    const Outboard tip = TipSegment(m_radii[n - 1], m_tipRadius, m_values[n - 1], m_radii[n - 1]);
    m_force[n - 1] = tip.force;
    m_firstMoment[n - 1] = tip.moment;
    for (std::size_t i = n - 1; i-- > 0;) {
        const Outboard s = Segment(m_radii[i], m_radii[i + 1], m_values[i], m_values[i + 1]);
        m_force[i] = m_force[i + 1] + s.force;
        m_firstMoment[i] = m_firstMoment[i + 1] + s.moment;
    }
}

CSpanLoad::Outboard CSpanLoad::OutboardOf(double r) const
{
    const std::size_t n = m_radii.size();
    if (n == 0)
        return {};
    Outboard sum;
    if (r >= m_radii[n - 1]) {
        sum = TipSegment(r, m_tipRadius, m_values[n - 1], m_radii[n - 1]);
    } else if (r <= m_radii[0]) {
        // The first section's load holds inboard of it.
        const Outboard s = Segment(r, m_radii[0], m_values[0], m_values[0]);
        sum = {m_force[0] + s.force, m_firstMoment[0] + s.moment};
    } else {
        // The first section outboard of r, by bisection.
        std::size_t low = 0, high = n - 1;
        while (high - low > 1) {
            const std::size_t mid = (low + high) / 2;
            (m_radii[mid] > r ? high : low) = mid;
        }
        const double a = m_radii[low];
        const double b = m_radii[high];
        const double qr = m_values[low] + (m_values[high] - m_values[low]) * (r - a) / (b - a);
        const Outboard s = Segment(r, b, qr, m_values[high]);
        sum = {m_force[high] + s.force, m_firstMoment[high] + s.moment};
    }
    return {sum.force, sum.moment - r * sum.force};
}

double CSpanLoad::ValueAt(double r) const
{
    const std::size_t n = m_radii.size();
    if (n == 0 || r >= m_tipRadius)
        return 0.0;
    if (r <= m_radii[0])
        return m_values[0];
    if (r >= m_radii[n - 1])
        return m_values[n - 1] * std::sqrt((m_tipRadius - r) / (m_tipRadius - m_radii[n - 1]));
    std::size_t high = 1;
    while (m_radii[high] <= r)
        ++high;
    const std::size_t low = high - 1;
    return m_values[low] +
           (m_values[high] - m_values[low]) * (r - m_radii[low]) / (m_radii[high] - m_radii[low]);
}

BladeSpanLoads SpanLoadsOf(const PerformancePoint& point, unsigned blades, double tipRadius)
{
    std::vector<double> radii, thrust, tangential;
    for (const StationPerformance& s : point.stations) {
        if (s.atTip)
            continue;
        radii.push_back(s.radius);
        thrust.push_back(s.thrustPerSpan / blades);
        tangential.push_back(s.radius > 0.0 ? s.torquePerSpan / (blades * s.radius) : 0.0);
    }
    return {CSpanLoad(radii, std::move(thrust), tipRadius),
            CSpanLoad(std::move(radii), std::move(tangential), tipRadius)};
}
