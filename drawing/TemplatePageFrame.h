#pragma once

#include "drawing/Drawing.h"
#include "drawing/DrawingBounds.h"

#include <string>

// What every page of the template repeats: the title, the case name and the
// time of the computation (UTF-8, already fitted to the width) on top, and
// the 100 mm scale bar at the bottom.
struct TemplatePageTexts {
    std::string caseName;
    std::string timeStamp;
};

// Draws the header and footer of page number pageNumber (1-based) of pageCount
// into the inner box (the page inside its margins).
void DrawTemplatePageFrame(DrawingSheet& page, const DrawBox& inner,
                           const TemplatePageTexts& texts, int pageNumber, int pageCount);

// The part of the inner box between the header and the footer.
DrawBox TemplateBody(const DrawBox& inner);
