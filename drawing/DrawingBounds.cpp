#include "drawing/DrawingBounds.h"

#include "drawing/TextMetrics.h"

#include <algorithm>
#include <limits>

namespace {

DrawBox LineBounds(const DrawPolyline& line)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    DrawBox box{inf, inf, -inf, -inf};
    for (const DrawPoint& p : line.points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    const double half = line.strokeWidth * 0.5;
    return {box.left - half, box.top - half, box.right + half, box.bottom + half};
}

DrawBox TextBounds(const DrawText& text)
{
    const double width = TextWidth(text.text, text.size);
    double left = text.anchor.x;
    if (text.align == TextAlign::Middle)
        left -= width * 0.5;
    else if (text.align == TextAlign::End)
        left -= width;
    return {left, text.anchor.y - kTextAscentPerEm * text.size, left + width,
            text.anchor.y + kTextDescentPerEm * text.size};
}

}  // namespace

DrawBox BoundsOf(const DrawPrimitive& primitive)
{
    if (const auto* line = std::get_if<DrawPolyline>(&primitive))
        return LineBounds(*line);
    return TextBounds(std::get<DrawText>(primitive));
}

bool Inside(const DrawBox& inner, const DrawBox& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
