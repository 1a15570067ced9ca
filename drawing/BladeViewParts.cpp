#include "drawing/BladeViewParts.h"

#include "drawing/ClipPolyline.h"
#include "drawing/TemplateLayout.h"
#include "drawing/TextMetrics.h"
#include "text/StringTable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

using namespace template_layout;

namespace {

// Least half-height of a part across the reference line, so that the axis
// mark and the cut lines show even where the view is thinner than that.
constexpr double kMinHalfHeight = 2.5;
constexpr double kLabelRow = 3.6;   // station numbers above the view
constexpr double kLabelGap = 0.8;   // least space between two numbers
constexpr double kViewGap = 1.2;    // between the labels and the view
constexpr double kFar = 1e300;      // an unbounded side of a clip box

// The outline in radius (x, mm) and offset behind the reference line (y, mm).
DrawPolyline Outline(const std::vector<ViewStation>& stations, double fractionAhead)
{
    DrawPolyline outline{.strokeWidth = kOutlineStroke, .closed = true, .role = DrawingRole::Outline};
    for (const ViewStation& s : stations)
        outline.points.push_back({s.radius, -fractionAhead * s.width});
    for (auto s = stations.rbegin(); s != stations.rend(); ++s)
        outline.points.push_back({s->radius, (1.0 - fractionAhead) * s->width});
    return outline;
}

DrawPolyline Line(DrawPoint from, DrawPoint to, double stroke, DrawingRole role,
                  LineStyle style = LineStyle::Solid)
{
    return DrawPolyline{.points = {from, to}, .strokeWidth = stroke, .style = style, .role = role};
}

BladeViewPart Part(const std::vector<ViewStation>& stations, const DrawPolyline& outline,
                   double fractionAhead, DrawingRole markRole, double from, double to,
                   bool first, bool last)
{
    const std::vector<DrawPolyline> pieces = ClipPolyline(outline, {from, -kFar, to, kFar});
    double ahead = kMinHalfHeight;
    double behind = kMinHalfHeight;
    for (const DrawPolyline& piece : pieces)
        for (const DrawPoint& p : piece.points) {
            ahead = std::max(ahead, -p.y);
            behind = std::max(behind, p.y);
        }
    const double referenceY = kLabelRow + kViewGap + ahead;
    const double viewBottom = referenceY + behind;
    const double axisLabelBaseline = viewBottom + kViewGap + kTextAscentPerEm * kLabelSize;
    const double bottom = first ? axisLabelBaseline + kTextDescentPerEm * kLabelSize : viewBottom;

    BladeViewPart part;
    part.fromRadius = from;
    part.toRadius = to;
    DrawingSheet& sheet = part.sheet;
    sheet.width = kViewRadiusOrigin + (to - from) + kViewRadiusOrigin;
    sheet.height = bottom + 0.5;
    const auto x = [&](double radius) { return kViewRadiusOrigin + (radius - from); };

    sheet.items.push_back(Line({x(from), referenceY}, {x(to), referenceY}, kThinStroke,
                               DrawingRole::ReferenceLine, LineStyle::DashDot));
    if (first) {
        sheet.items.push_back(Line({x(0.0), referenceY - kMinHalfHeight},
                                   {x(0.0), referenceY + kMinHalfHeight}, kThinStroke,
                                   DrawingRole::AxisMark));
        sheet.items.push_back(DrawText{.anchor = {x(0.0), axisLabelBaseline},
                                       .text = std::string(LoadString(StringId::TemplateAxisLabel)),
                                       .size = kLabelSize,
                                       .role = DrawingRole::Label});
    }
    for (DrawPolyline piece : pieces) {
        for (DrawPoint& p : piece.points)
            p = {x(p.x), referenceY + p.y};
        sheet.items.push_back(std::move(piece));
    }
    for (const auto& [edge, cut] : {std::pair{from, !first}, std::pair{to, !last}})
        if (cut)
            sheet.items.push_back(Line({x(edge), kLabelRow}, {x(edge), viewBottom}, kThinStroke,
                                       DrawingRole::CutLine, LineStyle::Dashed));

    double labelsEnd = -kFar;
    for (const ViewStation& s : stations) {
        if (s.radius < from || (s.radius >= to && !last) || s.radius > to)
            continue;
        const double leading = referenceY - fractionAhead * s.width;
        sheet.items.push_back(
            Line({x(s.radius), leading}, {x(s.radius), leading + s.width}, kMarkStroke, markRole));
        const std::string number = std::to_string(s.number);
        const double half = TextWidth(number, kLabelSize) * 0.5;
        if (x(s.radius) - half >= labelsEnd + kLabelGap) {
            sheet.items.push_back(DrawText{.anchor = {x(s.radius), kLabelRow - 1.0},
                                           .text = number,
                                           .size = kLabelSize,
                                           .align = TextAlign::Middle,
                                           .role = DrawingRole::Label});
            labelsEnd = x(s.radius) + half;
        }
    }
    return part;
}

}  // namespace

double BladeViewPartMinHeight()
{
    return kLabelRow + kViewGap + 2.0 * kMinHalfHeight + 0.5;
}

double BladeViewPartCount(double tipRadius, double maxWidth)
{
    return std::max(1.0, std::ceil(tipRadius / (maxWidth - 2.0 * kViewRadiusOrigin)));
}

std::vector<BladeViewPart> BladeViewParts(const std::vector<ViewStation>& stations,
                                          double tipRadius, double fractionAhead,
                                          DrawingRole markRole, double maxWidth)
{
    const double partCount = BladeViewPartCount(tipRadius, maxWidth);
    if (!(partCount <= 1e6))
        throw std::logic_error("a blade view cut into too many parts");
    const DrawPolyline outline = Outline(stations, fractionAhead);
    const auto count = static_cast<std::size_t>(partCount);
    const double length = tipRadius / static_cast<double>(count);
    std::vector<BladeViewPart> parts;
    for (std::size_t i = 0; i < count; ++i) {
        const double from = length * static_cast<double>(i);
        const double to = i + 1 == count ? tipRadius : length * static_cast<double>(i + 1);
        parts.push_back(
            Part(stations, outline, fractionAhead, markRole, from, to, i == 0, i + 1 == count));
    }
    return parts;
}
