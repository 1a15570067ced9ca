#pragma once

#include "drawing/Drawing.h"

#include <QFont>

class QPainter;

// The QPainter renderer of a drawing description (drawing/Drawing.h), the
// twin of the SVG writer: lines with their stroke width, round caps and
// joins and dash pattern; texts in a monospaced font whose advance is
// stretched to exactly kTextAdvancePerEm x size per character, so that every
// text is as wide on paper as the description laid it out, whichever of the
// monospaced faces the machine has.

// The face the description assumes (DejaVu Sans Mono, Liberation Mono,
// Courier New, any monospaced face), at a pixel size of kDrawingFontPixels.
inline constexpr int kDrawingFontPixels = 100;
QFont DrawingFont(bool bold);

// Draws the sheet's primitives in order. The painter's coordinates must be
// millimetres from the sheet's top-left corner (the caller scales it).
void PaintDrawingSheet(QPainter& painter, const DrawingSheet& sheet);
