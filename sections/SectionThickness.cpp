#include "sections/SectionThickness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace {

// The index of the leading edge: the smallest x.
std::size_t LeadingEdge(const std::vector<SectionPoint>& outline)
{
    return static_cast<std::size_t>(
        std::min_element(outline.begin(), outline.end(),
                         [](const SectionPoint& a, const SectionPoint& b) { return a.x < b.x; }) -
        outline.begin());
}

// y of a side (points of increasing x, mostly) at x, linear between points;
// held at the ends.
double SideAt(std::span<const SectionPoint> side, double x)
{
    if (x <= side.front().x)
        return side.front().y;
    for (std::size_t i = 1; i < side.size(); ++i)
        if (x <= side[i].x) {
            const SectionPoint& a = side[i - 1];
            const SectionPoint& b = side[i];
            const double dx = b.x - a.x;
            return dx > 0.0 ? a.y + (b.y - a.y) * (x - a.x) / dx : b.y;
        }
    return side.back().y;
}

struct Sides {
    std::vector<SectionPoint> upper;  // leading edge to trailing edge
    std::vector<SectionPoint> lower;
};

Sides SplitSides(const std::vector<SectionPoint>& outline)
{
    const std::size_t lead = LeadingEdge(outline);
    Sides sides;
    for (std::size_t i = lead + 1; i-- > 0;)
        sides.upper.push_back(outline[i]);
    for (std::size_t i = lead; i < outline.size(); ++i)
        sides.lower.push_back(outline[i]);
    return sides;
}

}  // namespace

double ThicknessRatio(const std::vector<SectionPoint>& outline)
{
    if (outline.size() < 3)
        return 0.0;
    const Sides sides = SplitSides(outline);
    double thickest = 0.0;
    for (const SectionPoint& p : sides.upper)
        thickest = std::max(thickest, p.y - SideAt(sides.lower, p.x));
    for (const SectionPoint& p : sides.lower)
        thickest = std::max(thickest, SideAt(sides.upper, p.x) - p.y);
    return thickest;
}

namespace {

std::vector<SectionPoint> ScaledBy(const std::vector<SectionPoint>& outline, double factor)
{
    const Sides sides = SplitSides(outline);
    const std::size_t lead = LeadingEdge(outline);
    std::vector<SectionPoint> scaled = outline;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SectionPoint& p = outline[i];
        const double opposite = i <= lead ? SideAt(sides.lower, p.x) : SideAt(sides.upper, p.x);
        const double mean = 0.5 * (p.y + opposite);
        scaled[i].y = mean + (p.y - mean) * factor;
    }
    return scaled;
}

}  // namespace

std::vector<SectionPoint> ScaledToThickness(const std::vector<SectionPoint>& outline,
                                            double thicknessRatio)
{
    const double own = ThicknessRatio(outline);
    if (!(own > 0.0))
        return outline;
    // The two sides' points lie at different x, so one scaling about the mean
    // line misses the ratio by a little (0.1 % of it for the E63 made 8 %
    // thick); a few more steps of the same correction close it.
    std::vector<SectionPoint> scaled = ScaledBy(outline, thicknessRatio / own);
    for (int step = 0; step < 8; ++step) {
        const double now = ThicknessRatio(scaled);
        if (std::fabs(now - thicknessRatio) <= 1e-12 * thicknessRatio)
            break;
        scaled = ScaledBy(scaled, thicknessRatio / now);
    }
    return scaled;
}
