#include "drawing/SvgWriter.h"

#include "drawing/TextMetrics.h"
#include "io/AtomicFile.h"
#include "text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kFontFamily =
    "'DejaVu Sans Mono', 'Liberation Mono', 'Courier New', monospace";

// Millimetres to 0.001 mm, without a minus sign on a value that rounds to 0.
std::string Mm(double value)
{
    if (std::fabs(value) < 0.0005)
        value = 0.0;
    return fmt::format("{:.3f}", value);
}

std::string_view AnchorName(TextAlign align)
{
    switch (align) {
    case TextAlign::Start: return "start";
    case TextAlign::Middle: return "middle";
    case TextAlign::End: return "end";
    }
    return "start";
}

void AppendPolyline(std::string& svg, const DrawPolyline& line)
{
    svg += line.closed ? "<polygon" : "<polyline";
    svg += fmt::format(" class=\"{}\" points=\"", RoleName(line.role));
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        if (i > 0)
            svg += ' ';
        svg += Mm(line.points[i].x) + ',' + Mm(line.points[i].y);
    }
    svg += "\" stroke-width=\"" + Mm(line.strokeWidth) + '"';
    const std::vector<double> dashes = DashPattern(line.style);
    if (!dashes.empty()) {
        svg += " stroke-dasharray=\"";
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            if (i > 0)
                svg += ' ';
            svg += Mm(dashes[i]);
        }
        svg += '"';
    }
    svg += "/>\n";
}

void AppendText(std::string& svg, const DrawText& text)
{
    svg += fmt::format("<text class=\"{}\" x=\"{}\" y=\"{}\" font-size=\"{}\" fill=\"black\" stroke=\"none\"", RoleName(text.role),
                       Mm(text.anchor.x), Mm(text.anchor.y), Mm(text.size));
    if (text.align != TextAlign::Start)
        svg += fmt::format(" text-anchor=\"{}\"", AnchorName(text.align));
    if (text.bold)
        svg += " font-weight=\"bold\"";
    // The width the layout counted on, whatever the viewer's monospaced face
    // (the application's painter stretches its texts the same way).
    const double width = TextWidth(text.text, text.size);
    if (width > 0.0)
        svg += " textLength=\"" + Mm(width) + "\" lengthAdjust=\"spacingAndGlyphs\"";
    svg += '>' + EscapeXml(text.text) + "</text>\n";
}

}  // namespace

std::string EscapeXml(std::string_view utf8)
{
    std::string out;
    for (char32_t c : DecodeUtf8(utf8)) {
        switch (c) {
        case U'&': out += "&amp;"; continue;
        case U'<': out += "&lt;"; continue;
        case U'>': out += "&gt;"; continue;
        case U'"': out += "&quot;"; continue;
        case U'\'': out += "&apos;"; continue;
        default: break;
        }
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
        const char32_t kept = allowed ? c : kReplacementCharacter;
        out += EncodeUtf8(std::u32string_view(&kept, 1));
    }
    return out;
}

std::string DrawingToSvg(const Drawing& drawing)
{
    double width = 0.0;
    double height = 0.0;
    for (const DrawingSheet& page : drawing.pages) {
        width = std::max(width, page.width);
        height += page.height;
    }
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"{0}mm\" "
        "height=\"{1}mm\" viewBox=\"0 0 {0} {1}\">\n",
        Mm(width), Mm(height));

    double top = 0.0;
    for (const DrawingSheet& page : drawing.pages) {
        const std::string w = Mm(page.width);
        const std::string h = Mm(page.height);
        svg += fmt::format(
            "<svg class=\"page\" x=\"0\" y=\"{0}\" width=\"{1}\" height=\"{2}\" "
            "viewBox=\"0 0 {1} {2}\">\n"
            "<rect class=\"page-edge\" x=\"0\" y=\"0\" width=\"{1}\" height=\"{2}\" "
            "fill=\"white\" stroke=\"#c0c0c0\" stroke-width=\"0.200\"/>\n"
            "<g fill=\"none\" stroke=\"black\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
            "font-family=\"{3}\" xml:space=\"preserve\">\n",
            Mm(top), w, h, kFontFamily);
        for (const DrawPrimitive& item : page.items) {
            if (const auto* line = std::get_if<DrawPolyline>(&item))
                AppendPolyline(svg, *line);
            else
                AppendText(svg, std::get<DrawText>(item));
        }
        svg += "</g>\n</svg>\n";
        top += page.height;
    }
    svg += "</svg>\n";
    return svg;
}

void WriteSvgFile(const Drawing& drawing, const std::string& path)
{
    WriteFileAtomically(path, DrawingToSvg(drawing));
}
