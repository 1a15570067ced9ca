#pragma once

#include <QRgb>

#include <string>
#include <string_view>
#include <vector>

// A font as the report asks for it: faces in order of preference (the first
// one installed is used), the character cell height (ascent plus descent) in
// the context's logical units, the weight (400 normal) and the pitch.
struct CFontSpec {
    std::vector<std::string> faces;
    int height = 0;
    int weight = 400;
    bool fixedPitch = false;

    friend bool operator==(const CFontSpec&, const CFontSpec&) = default;
};

// What the report's drawing needs of a drawing surface (screen, printer,
// preview, or a recording for tests). Coordinates are logical units with y
// growing downwards; text is drawn with its top left at the given point.
class CDC {
public:
    using FontHandle = int;  // 0 is the font current when the context was made

    virtual ~CDC() = default;

    virtual bool IsPrinting() const = 0;
    // Cell height (ascent plus descent) of the selected font.
    virtual int GetTextHeight() const = 0;
    virtual FontHandle CreateFont(const CFontSpec& request) = 0;
    // Selects a font and returns the one selected before.
    virtual FontHandle SelectFont(FontHandle font) = 0;
    virtual void DeleteFont(FontHandle font) = 0;
    virtual void SetTextColor(QRgb colour) = 0;
    // One line of Windows-1252 text with its top left at (x, y).
    virtual void TextOut(int x, int y, std::string_view text) = 0;
};
