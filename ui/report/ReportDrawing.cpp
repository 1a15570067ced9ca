#include "ui/report/ReportDrawing.h"

#include "report/ComposeReport.h"

namespace {

constexpr QRgb kBlue = 0xFF0000FFu;
constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlack = 0xFF000000u;

// On paper the fonts are three times as tall as on screen.
constexpr int kHeadingHeight = 25;
constexpr int kBodyHeight = 15;
constexpr int kPrintScale = 3;

}  // namespace

CFontSpec HeadingFontSpec(bool printing)
{
    return CFontSpec{{"Ms Sans Serif", "Liberation Sans"}, printing ? kHeadingHeight * kPrintScale : kHeadingHeight,
                     400, false};
}

CFontSpec BodyFontSpec(bool printing)
{
    return CFontSpec{{"Courier New", "Liberation Mono"}, printing ? kBodyHeight * kPrintScale : kBodyHeight, 400,
                     true};
}

ReportLineStyle StyleOfLine(ReportLineKind kind)
{
    switch (kind) {
    case ReportLineKind::Banner:
    case ReportLineKind::Notice:
    case ReportLineKind::TimeStamp: return {100, ReportFont::Heading, kBlue};
    case ReportLineKind::CaseName: return {10, ReportFont::Heading, kBlue};
    case ReportLineKind::SectionTitle: return {100, ReportFont::Heading, kRed};
    case ReportLineKind::Value:
    case ReportLineKind::ColumnHeader:
    case ReportLineKind::StationRow: return {10, ReportFont::Body, kBlack};
    }
    return {10, ReportFont::Body, kBlack};
}

void DrawReport(CDC& dc, const CTavrinDoc& document)
{
    const int lineHeight = dc.GetTextHeight() + kLinePitchExtra;
    const bool printing = dc.IsPrinting();
    const CDC::FontHandle headingFont = dc.CreateFont(HeadingFontSpec(printing));
    const CDC::FontHandle bodyFont = dc.CreateFont(BodyFontSpec(printing));
    const std::vector<ReportLine> lines = ComposeReport(document);

    const CDC::FontHandle entryFont = dc.SelectFont(headingFont);
    dc.SetTextColor(kBlue);
    ReportFont currentFont = ReportFont::Heading;
    QRgb currentColour = kBlue;
    int pitches = 1;  // the first line stands one pitch below the top
    for (const ReportLine& line : lines) {
        const ReportLineStyle style = StyleOfLine(line.kind);
        if (style.font != currentFont) {
            dc.SelectFont(style.font == ReportFont::Heading ? headingFont : bodyFont);
            currentFont = style.font;
        }
        if (style.colour != currentColour) {
            dc.SetTextColor(style.colour);
            currentColour = style.colour;
        }
        dc.TextOut(style.x, lineHeight * pitches, line.text);
        pitches += line.screenAdvance;
    }
    dc.SelectFont(entryFont);
    dc.DeleteFont(headingFont);
    dc.DeleteFont(bodyFont);
}
