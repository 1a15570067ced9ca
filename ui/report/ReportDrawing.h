#pragma once

#include "report/ReportLine.h"
#include "ui/printing/DeviceContext.h"

#include <QRgb>

class CTavrinDoc;

// How the report looks on screen and paper: two fonts, each line kind's
// indent, font and colour, and the line pitch taken from the context's own
// font. The layout is fixed in logical units: pixels on screen, printer dots
// (at 300 dpi) on paper, where the fonts are three times taller.

enum class ReportFont { Heading, Body };

struct ReportLineStyle {
    int x = 0;
    ReportFont font = ReportFont::Body;
    QRgb colour = 0;
};

inline constexpr int kLinePitchExtra = 5;  // added to the context font's height

CFontSpec HeadingFontSpec(bool printing);
CFontSpec BodyFontSpec(bool printing);
ReportLineStyle StyleOfLine(ReportLineKind kind);

// Draws the document's whole report into the context: the pitch from the
// font current on entry, the two fonts made afresh and released at the end,
// the entry font selected again.
void DrawReport(CDC& dc, const CTavrinDoc& document);
