#pragma once

#include "drawing/Drawing.h"
#include "drawing/DrawingBounds.h"

#include <cstddef>
#include <vector>

// One part of a sheet cut into equal tiles, in its own coordinates.
struct SheetTile {
    DrawingSheet sheet;
    DrawBox source;          // the part of the original sheet it shows
    std::size_t index = 0;   // 0-based, left to right, then top to bottom
};

// How many tiles of at most maxWidth x maxHeight mm cover a sheet, as a
// double so that an absurd sheet can be refused before it is cut.
double TileCount(const DrawingSheet& sheet, double maxWidth, double maxHeight);

// Cuts sheet into the fewest equal tiles of at most maxWidth x maxHeight mm.
// Lines are clipped to each tile; a text goes whole to the tile that holds
// its anchor, moved inside it where it would cross an edge. Every edge where
// a tile meets another gets a dashed cut line. A sheet that fits comes back
// as one tile, unchanged.
std::vector<SheetTile> TileSheet(const DrawingSheet& sheet, double maxWidth, double maxHeight);
