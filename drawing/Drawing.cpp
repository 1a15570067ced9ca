#include "drawing/Drawing.h"

#include <stdexcept>

std::string_view RoleName(DrawingRole role)
{
    switch (role) {
    case DrawingRole::Rule: return "rule";
    case DrawingRole::Outline: return "outline";
    case DrawingRole::ReferenceLine: return "reference-line";
    case DrawingRole::AxisMark: return "axis-mark";
    case DrawingRole::Chord: return "chord";
    case DrawingRole::PlanWidth: return "plan-width";
    case DrawingRole::SideDepth: return "side-depth";
    case DrawingRole::CutLine: return "cut-line";
    case DrawingRole::ScaleBar: return "scale-bar";
    case DrawingRole::ScaleTick: return "scale-tick";
    case DrawingRole::Title: return "title";
    case DrawingRole::CaseName: return "case-name";
    case DrawingRole::TimeStamp: return "time-stamp";
    case DrawingRole::PageNumber: return "page-number";
    case DrawingRole::Caption: return "caption";
    case DrawingRole::Label: return "label";
    case DrawingRole::TableCell: return "table-cell";
    case DrawingRole::Note: return "note";
    }
    throw std::logic_error("unknown drawing role");
}

std::vector<double> DashPattern(LineStyle style)
{
    switch (style) {
    case LineStyle::Solid: return {};
    case LineStyle::Dashed: return {2.0, 1.5};
    case LineStyle::DashDot: return {6.0, 1.5, 0.6, 1.5};
    }
    throw std::logic_error("unknown line style");
}

void Place(DrawingSheet& target, const DrawingSheet& part, DrawPoint at)
{
    for (DrawPrimitive item : part.items) {
        if (auto* line = std::get_if<DrawPolyline>(&item)) {
            for (DrawPoint& p : line->points)
                p = {p.x + at.x, p.y + at.y};
        } else {
            auto& text = std::get<DrawText>(item);
            text.anchor = {text.anchor.x + at.x, text.anchor.y + at.y};
        }
        target.items.push_back(std::move(item));
    }
}
