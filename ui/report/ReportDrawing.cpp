#include "ui/report/ReportDrawing.h"

#include "report/ComposeReport.h"

#include <algorithm>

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

namespace {

int CellHeight(ReportLineKind kind, bool printing)
{
    return StyleOfLine(kind).font == ReportFont::Heading ? HeadingFontSpec(printing).height
                                                         : BodyFontSpec(printing).height;
}

int Advance(const ReportLine& line, int pitch, bool printing)
{
    const int advance = pitch * line.screenAdvance;
    if (printing && StyleOfLine(line.kind).font == ReportFont::Heading)
        return std::max(advance, HeadingFontSpec(true).height + kLinePitchExtra);
    return advance;
}

// Draws the lines of one page (all of them with page -1).
void DrawLines(CDC& dc, const std::vector<ReportLine>& lines, const std::vector<ReportLinePlace>& places, int page)
{
    const bool printing = dc.IsPrinting();
    const CDC::FontHandle headingFont = dc.CreateFont(HeadingFontSpec(printing));
    const CDC::FontHandle bodyFont = dc.CreateFont(BodyFontSpec(printing));

    const CDC::FontHandle entryFont = dc.SelectFont(headingFont);
    dc.SetTextColor(kBlue);
    ReportFont currentFont = ReportFont::Heading;
    QRgb currentColour = kBlue;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (page >= 0 && places[k].page != page)
            continue;
        const ReportLineStyle style = StyleOfLine(lines[k].kind);
        if (style.font != currentFont) {
            dc.SelectFont(style.font == ReportFont::Heading ? headingFont : bodyFont);
            currentFont = style.font;
        }
        if (style.colour != currentColour) {
            dc.SetTextColor(style.colour);
            currentColour = style.colour;
        }
        dc.TextOut(style.x, places[k].y, lines[k].text);
    }
    dc.SelectFont(entryFont);
    dc.DeleteFont(headingFont);
    dc.DeleteFont(bodyFont);
}

}  // namespace

std::vector<ReportLinePlace> LayOutReport(const std::vector<ReportLine>& lines, int pitch, bool printing,
                                          int pageHeight)
{
    std::vector<ReportLinePlace> places;
    places.reserve(lines.size());
    int page = 0;
    int y = pitch;  // the first line stands one pitch below the top
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool firstOnPage = places.empty() || places.back().page != page;
        if (pageHeight > 0 && !firstOnPage && y + CellHeight(lines[k].kind, printing) > pageHeight) {
            ++page;
            y = pitch;
        }
        places.push_back({page, y});
        y += Advance(lines[k], pitch, printing);
    }
    return places;
}

int ReportExtent(const std::vector<ReportLine>& lines, int pitch, bool printing)
{
    if (lines.empty())
        return 0;
    const std::vector<ReportLinePlace> places = LayOutReport(lines, pitch, printing);
    return places.back().y + CellHeight(lines.back().kind, printing) + pitch;
}

void DrawReport(CDC& dc, const CTavrinDoc& document)
{
    const int lineHeight = dc.GetTextHeight() + kLinePitchExtra;
    const std::vector<ReportLine> lines = ComposeReport(document);
    DrawLines(dc, lines, LayOutReport(lines, lineHeight, dc.IsPrinting()), -1);
}

std::string PageHeading(const std::vector<ReportLine>& lines, int page)
{
    const auto name = std::find_if(lines.begin(), lines.end(),
                                   [](const ReportLine& line) { return line.kind == ReportLineKind::CaseName; });
    std::string text = name != lines.end() ? name->text : std::string();
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text + ", page " + std::to_string(page + 1);
}

PagedReport PaginateReport(const std::vector<ReportLine>& lines, int pitch, bool printing, int pageHeight)
{
    std::vector<ReportLine> headers;
    for (const ReportLine& line : lines)
        if (line.kind == ReportLineKind::ColumnHeader)
            headers.push_back(line);

    PagedReport paged;
    int page = 0;
    int y = pitch;  // the first line stands one pitch below the top
    const auto place = [&](const ReportLine& line) {
        paged.lines.push_back(line);
        paged.places.push_back({page, y});
        paged.bottom = y + CellHeight(line.kind, printing);
        y += Advance(line, pitch, printing);
    };
    bool firstOnPage = true;
    for (const ReportLine& line : lines) {
        if (pageHeight > 0 && !firstOnPage && y + CellHeight(line.kind, printing) > pageHeight) {
            ++page;
            y = pitch;
            place(ReportLine{ReportLineKind::Value, PageHeading(lines, page), 1, 2});
            if (line.kind == ReportLineKind::StationRow)
                for (const ReportLine& header : headers)
                    place(header);
        }
        place(line);
        firstOnPage = false;
    }
    return paged;
}

namespace {

PagedReport PaginateDocument(CDC& dc, const CTavrinDoc& document, int pageHeight)
{
    const int lineHeight = dc.GetTextHeight() + kLinePitchExtra;
    return PaginateReport(ComposeReport(document), lineHeight, dc.IsPrinting(), pageHeight);
}

}  // namespace

void DrawReportPage(CDC& dc, const CTavrinDoc& document, int pageHeight, int page)
{
    const PagedReport paged = PaginateDocument(dc, document, pageHeight);
    DrawLines(dc, paged.lines, paged.places, page);
}

int ReportPageCount(CDC& dc, const CTavrinDoc& document, int pageHeight)
{
    return PaginateDocument(dc, document, pageHeight).Pages();
}

int ReportBottomOnLastPage(CDC& dc, const CTavrinDoc& document, int pageHeight)
{
    return PaginateDocument(dc, document, pageHeight).bottom;
}
