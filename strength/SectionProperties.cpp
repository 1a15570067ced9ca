#include "strength/SectionProperties.h"

#include "text/Refusal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// The largest distance across the chord line between the two sides at one x:
// each point of one side against the other side, linear between its points.
double LargestThickness(std::span<const SectionPoint> outline)
{
    std::size_t leadingEdge = 0;
    for (std::size_t i = 1; i < outline.size(); ++i)
        if (outline[i].x < outline[leadingEdge].x)
            leadingEdge = i;
    const auto sideAt = [&](std::size_t first, std::size_t last, double x, double& y) {
        // The side's points from first to last, x rising or falling.
        for (std::size_t i = first; i < last; ++i) {
            const SectionPoint& p = outline[i];
            const SectionPoint& q = outline[i + 1];
            const double low = std::min(p.x, q.x);
            const double high = std::max(p.x, q.x);
            if (x >= low && x <= high) {
                y = high > low ? p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x) : 0.5 * (p.y + q.y);
                return true;
            }
        }
        return false;
    };
    double largest = 0.0;
    const std::size_t last = outline.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const bool upper = i <= leadingEdge;
        double other = 0.0;
        const bool found = upper ? sideAt(leadingEdge, last, outline[i].x, other)
                                 : sideAt(0, leadingEdge, outline[i].x, other);
        if (found)
            largest = std::max(largest, std::fabs(outline[i].y - other));
    }
    return largest;
}

}  // namespace

SectionProperties PropertiesOfOutline(std::span<const SectionPoint> outline)
{
    if (outline.size() < 3)
        throw Refusal("A section's outline needs at least three points.");
    for (const SectionPoint& p : outline)
        if (!(std::isfinite(p.x) && std::isfinite(p.y)))
            throw Refusal("A point of the section's outline is not a number.");

    // Green's theorem over the polygon's edges.
    double area = 0.0, firstX = 0.0, firstY = 0.0, xx = 0.0, yy = 0.0, xy = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SectionPoint& p = outline[i];
        const SectionPoint& q = outline[(i + 1) % outline.size()];
        const double cross = p.x * q.y - q.x * p.y;
        area += cross;
        firstX += (p.x + q.x) * cross;
        firstY += (p.y + q.y) * cross;
        xx += (p.x * p.x + p.x * q.x + q.x * q.x) * cross;
        yy += (p.y * p.y + p.y * q.y + q.y * q.y) * cross;
        xy += (p.x * q.y + 2.0 * p.x * p.y + 2.0 * q.x * q.y + q.x * p.y) * cross;
    }
    // Clockwise outlines give every integral with the opposite sign.
    const double sign = area < 0.0 ? -1.0 : 1.0;
    area *= 0.5 * sign;
    if (!(area > 0.0))
        throw Refusal("The section's outline encloses no area.");

    SectionProperties s;
    s.area = area;
    s.centroidX = sign * firstX / (6.0 * area);
    s.centroidY = sign * firstY / (6.0 * area);
    s.secondMomentU = sign * xx / 12.0 - area * s.centroidX * s.centroidX;
    s.secondMomentV = sign * yy / 12.0 - area * s.centroidY * s.centroidY;
    s.productMoment = sign * xy / 24.0 - area * s.centroidX * s.centroidY;

    s.principalAngle =
        0.5 * std::atan2(2.0 * s.productMoment, s.secondMomentU - s.secondMomentV);
    const double mean = 0.5 * (s.secondMomentU + s.secondMomentV);
    const double radius = std::hypot(0.5 * (s.secondMomentU - s.secondMomentV), s.productMoment);
    s.secondMomentA = mean + radius;
    s.secondMomentB = mean - radius;

    const double c = std::cos(s.principalAngle);
    const double sn = std::sin(s.principalAngle);
    s.fibres.reserve(outline.size());
    for (const SectionPoint& p : outline) {
        const double u = p.x - s.centroidX;
        const double v = p.y - s.centroidY;
        const FibrePoint fibre{u * c + v * sn, -u * sn + v * c};
        s.extremeA = std::max(s.extremeA, std::fabs(fibre.a));
        s.extremeB = std::max(s.extremeB, std::fabs(fibre.b));
        s.fibres.push_back(fibre);
    }
    s.thickness = LargestThickness(outline);
    return s;
}
