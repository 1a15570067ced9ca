#include "drawing/SheetTiles.h"

#include "drawing/ClipPolyline.h"
#include "drawing/TemplateLayout.h"

#include <cmath>
#include <stdexcept>

namespace {

std::size_t Parts(double length, double maxLength)
{
    return static_cast<std::size_t>(std::max(1.0, std::ceil(length / maxLength)));
}

// Moves a text by whole amounts so that its box lies inside box where it can.
DrawText MovedInside(DrawText text, const DrawBox& box)
{
    const DrawBox bounds = BoundsOf(text);
    if (bounds.right > box.right)
        text.anchor.x -= bounds.right - box.right;
    else if (bounds.left < box.left)
        text.anchor.x += box.left - bounds.left;
    if (bounds.bottom > box.bottom)
        text.anchor.y -= bounds.bottom - box.bottom;
    else if (bounds.top < box.top)
        text.anchor.y += box.top - bounds.top;
    return text;
}

// Whether p belongs to the half-open cell [left, right) x [top, bottom),
// closed on the sheet's far edges.
bool Holds(const DrawBox& cell, DrawPoint p, bool lastColumn, bool lastRow)
{
    const bool inX = p.x >= cell.left && (p.x < cell.right || (lastColumn && p.x <= cell.right));
    const bool inY = p.y >= cell.top && (p.y < cell.bottom || (lastRow && p.y <= cell.bottom));
    return inX && inY;
}

DrawPolyline CutLine(DrawPoint from, DrawPoint to)
{
    return DrawPolyline{.points = {from, to},
                        .strokeWidth = template_layout::kThinStroke,
                        .style = LineStyle::Dashed,
                        .role = DrawingRole::CutLine};
}

}  // namespace

double TileCount(const DrawingSheet& sheet, double maxWidth, double maxHeight)
{
    return std::max(1.0, std::ceil(sheet.width / maxWidth)) *
           std::max(1.0, std::ceil(sheet.height / maxHeight));
}

std::vector<DrawingSheet> TileSheet(const DrawingSheet& sheet, double maxWidth, double maxHeight)
{
    if (!(TileCount(sheet, maxWidth, maxHeight) <= 1e6))
        throw std::logic_error("a sheet cut into too many tiles");
    const std::size_t columns = Parts(sheet.width, maxWidth);
    const std::size_t rows = Parts(sheet.height, maxHeight);
    if (columns == 1 && rows == 1)
        return {sheet};

    const double width = sheet.width / static_cast<double>(columns);
    const double height = sheet.height / static_cast<double>(rows);
    std::vector<DrawingSheet> tiles;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const double left = width * static_cast<double>(column);
            const double top = height * static_cast<double>(row);
            const DrawBox cell{left, top, column + 1 == columns ? sheet.width : left + width,
                               row + 1 == rows ? sheet.height : top + height};
            DrawingSheet part{cell.right - cell.left, cell.bottom - cell.top, {}};
            const DrawBox local{0.0, 0.0, part.width, part.height};
            DrawingSheet clipped{part.width, part.height, {}};
            for (const DrawPrimitive& item : sheet.items) {
                if (const auto* line = std::get_if<DrawPolyline>(&item)) {
                    for (DrawPolyline& piece : ClipPolyline(*line, cell))
                        clipped.items.push_back(std::move(piece));
                } else if (const auto& text = std::get<DrawText>(item);
                           Holds(cell, text.anchor, column + 1 == columns, row + 1 == rows)) {
                    clipped.items.push_back(text);
                }
            }
            Place(part, clipped, {-cell.left, -cell.top});
            for (DrawPrimitive& item : part.items)
                if (auto* text = std::get_if<DrawText>(&item))
                    *text = MovedInside(*text, local);

            if (column > 0)
                part.items.push_back(CutLine({0.0, 0.0}, {0.0, part.height}));
            if (column + 1 < columns)
                part.items.push_back(CutLine({part.width, 0.0}, {part.width, part.height}));
            if (row > 0)
                part.items.push_back(CutLine({0.0, 0.0}, {part.width, 0.0}));
            if (row + 1 < rows)
                part.items.push_back(CutLine({0.0, part.height}, {part.width, part.height}));
            tiles.push_back(std::move(part));
        }
    }
    return tiles;
}
