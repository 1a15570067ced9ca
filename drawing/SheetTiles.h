#pragma once

#include "drawing/Drawing.h"
#include "drawing/DrawingBounds.h"

#include <vector>

// How many tiles of at most maxWidth x maxHeight mm cover a sheet, as a
// double so that an absurd sheet can be refused before it is cut.
double TileCount(const DrawingSheet& sheet, double maxWidth, double maxHeight);

// Cuts sheet into the fewest equal tiles of at most maxWidth x maxHeight mm,
// left to right, then top to bottom, each in its own coordinates.
// Lines are clipped to each tile; a text goes whole to the tile that holds
// its anchor, moved inside it where it would cross an edge. Every edge where
// a tile meets another gets a dashed cut line. A sheet that fits comes back
// as one tile, unchanged.
std::vector<DrawingSheet> TileSheet(const DrawingSheet& sheet, double maxWidth, double maxHeight);
