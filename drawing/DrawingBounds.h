#pragma once

#include "drawing/Drawing.h"

// An axis-aligned box in mm, in the coordinates of its sheet.
struct DrawBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// What a primitive covers when drawn: a line's points widened by half its
// stroke (caps and joins are round), a text's advance from its baseline's
// ascent to its descent (TextMetrics.h).
DrawBox BoundsOf(const DrawPrimitive& primitive);

bool Inside(const DrawBox& inner, const DrawBox& outer);
