#pragma once

#include "report/ReportLine.h"
#include "ui/printing/DeviceContext.h"

#include <QRgb>

#include <string>
#include <vector>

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

// Where each line of the report stands: its page (from 0) and the top of its
// text in logical units from the top of that page.
struct ReportLinePlace {
    int page = 0;
    int y = 0;
};

// Lays the lines out with the pitch: line k's top one pitch below the top
// plus the pitches of the lines before it. On paper (printing) a line in the
// heading font advances at least that font's cell height and the pitch's
// extra, so that the heading lines do not overlap there. With a page height
// above 0, a line whose cell would reach below it starts the next page, one
// pitch below its top, and the lines after it follow as on page 1; with 0
// everything stands on page 0, as on screen.
std::vector<ReportLinePlace> LayOutReport(const std::vector<ReportLine>& lines, int pitch, bool printing,
                                          int pageHeight = 0);

// The report on pages of the given height, as printed: its lines where
// LayOutReport puts them, except that each page after the first begins with
// a line naming the case and the page ("Default Prop Case - An F2C Example,
// page 2") and, where station rows go on, the column headings again; the
// report's own lines keep their order, fonts and indents.
struct PagedReport {
    std::vector<ReportLine> lines;  // the report's lines with the later pages' headings among them
    std::vector<ReportLinePlace> places;
    int Pages() const { return places.empty() ? 1 : places.back().page + 1; }
    // The bottom of the last line on the last page (logical units from its top).
    int bottom = 0;
};
PagedReport PaginateReport(const std::vector<ReportLine>& lines, int pitch, bool printing, int pageHeight);

// "Default Prop Case - An F2C Example, page 2": the first line of a page
// after the first.
std::string PageHeading(const std::vector<ReportLine>& lines, int page);

// The report's height on the page it is laid out on without page breaks:
// down to the bottom of its last line and one pitch below it.
int ReportExtent(const std::vector<ReportLine>& lines, int pitch, bool printing);

// Draws the document's whole report into the context: the pitch from the
// font current on entry, the two fonts made afresh and released at the end,
// the entry font selected again.
void DrawReport(CDC& dc, const CTavrinDoc& document);

// The same on pages of the given height (logical units), paginated as
// PaginateReport does: the lines of one page, the number of pages the report
// takes, and where its last line ends on the last page.
void DrawReportPage(CDC& dc, const CTavrinDoc& document, int pageHeight, int page);
int ReportPageCount(CDC& dc, const CTavrinDoc& document, int pageHeight);
int ReportBottomOnLastPage(CDC& dc, const CTavrinDoc& document, int pageHeight);
