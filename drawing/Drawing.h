#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A drawing described in millimetres, independent of any renderer: pages of
// lines and texts. The SVG writer and the application's painter both walk
// the same primitives in order, so what is printed is what is exported.
//
// Coordinates are millimetres from the top-left corner of the sheet they
// belong to, x to the right and y downward. A renderer is one loop over a
// page's items after scaling millimetres to its device: a polyline is a pen
// of strokeWidth with round caps and joins and DashPattern(style), drawn
// open or closed and never filled; a text is drawn from its baseline anchor
// in a monospaced font of size (an em height in mm), aligned by the font's
// own metrics as align says.
struct DrawPoint {
    double x = 0.0;  // mm
    double y = 0.0;  // mm

    friend bool operator==(const DrawPoint&, const DrawPoint&) = default;
};

// What a primitive shows. Renderers draw every role the same way; the role
// names the element (an SVG class) so that a drawing can be checked and
// styled, and tells which lines are the full-size dimensions.
enum class DrawingRole {
    Rule,           // frame and separator lines
    Outline,        // outline of a blade view
    ReferenceLine,  // the straight line the chords are laid out about
    AxisMark,       // the axis of rotation, radius 0
    Chord,          // planform: one station's chord, full size
    PlanWidth,      // carving block, plan view: chord x cos(blade angle), full size
    SideDepth,      // carving block, side view: chord x |sin(blade angle)|, full size
    CutLine,        // where a view continues on another part
    ScaleBar,       // the 100 mm check bar
    ScaleTick,
    Title,
    CaseName,
    TimeStamp,
    PageNumber,
    Caption,
    Label,
    TableCell,
    Note,
};

// The element name of a role, as the SVG writer puts it in "class".
std::string_view RoleName(DrawingRole role);

enum class LineStyle { Solid, Dashed, DashDot };

// Dash and gap lengths of a style in mm, starting with a dash; empty for a
// solid line.
std::vector<double> DashPattern(LineStyle style);

// An open or closed line through points, stroked with round caps and joins,
// never filled.
struct DrawPolyline {
    std::vector<DrawPoint> points{};
    double strokeWidth = 0.25;  // mm
    bool closed = false;
    LineStyle style = LineStyle::Solid;
    DrawingRole role = DrawingRole::Rule;
};

enum class TextAlign { Start, Middle, End };

// Every text is set in a monospaced font, so that its width is known without
// a renderer: each character advances kTextAdvancePerEm x size. Renderers
// pick such a font (DejaVu Sans Mono, Liberation Mono, Courier New).
inline constexpr double kTextAdvancePerEm = 0.6;

// One line of text. The anchor is on the baseline: at the text's left end,
// its middle or its right end as align says.
struct DrawText {
    DrawPoint anchor;
    std::string text{};  // UTF-8, one line, no control characters
    double size = 3.0;   // mm, the font's em height
    TextAlign align = TextAlign::Start;
    bool bold = false;
    DrawingRole role = DrawingRole::Label;
};

using DrawPrimitive = std::variant<DrawPolyline, DrawText>;

// A rectangle of drawing: a page, or a part that is laid onto a page.
struct DrawingSheet {
    double width = 0.0;   // mm
    double height = 0.0;  // mm
    std::vector<DrawPrimitive> items;
};

// Pages in order, each the size of the paper.
struct Drawing {
    std::vector<DrawingSheet> pages;
};

// Copies every primitive of part onto target with part's origin at `at`.
void Place(DrawingSheet& target, const DrawingSheet& part, DrawPoint at);
