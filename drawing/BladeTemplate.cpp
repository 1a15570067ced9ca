#include "drawing/BladeTemplate.h"

#include "document/TavrinDoc.h"
#include "drawing/BladeViewParts.h"
#include "drawing/PageFlow.h"
#include "drawing/SheetTiles.h"
#include "drawing/TemplateLayout.h"
#include "drawing/TemplatePageFrame.h"
#include "drawing/TemplateTable.h"
#include "drawing/TextMetrics.h"
#include "report/WorkshopStations.h"
#include "text/StringTable.h"
#include "text/Windows1252.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace template_layout;

namespace {

// Kept clear inside the margins, so that half a stroke on the edge of the
// content stays inside them too.
constexpr double kEdgeAllowance = 0.5;
// Caption lines above a view: caption, note and, for a view in parts, which
// part it is.
constexpr double kViewCaptionHeight = 8.5;
constexpr double kPartCaptionHeight = 12.0;
constexpr double kSummaryHeight = 4.0;

struct ViewKind {
    StringId caption;
    StringId note;
    DrawingRole markRole;
    double WorkshopStation::*width;
};

constexpr ViewKind kViews[] = {
    {StringId::TemplatePlanformCaption, StringId::TemplatePlanformNote, DrawingRole::Chord,
     &WorkshopStation::chord},
    {StringId::TemplatePlanViewCaption, StringId::TemplatePlanViewNote, DrawingRole::PlanWidth,
     &WorkshopStation::planWidth},
    {StringId::TemplateSideViewCaption, StringId::TemplateSideViewNote, DrawingRole::SideDepth,
     &WorkshopStation::sideDepth},
};

std::string Number(double value)
{
    return fmt::format("{:g}", value);
}

std::string Millimetres(double value)
{
    return fmt::format("{:.1f}", value);
}

[[noreturn]] void Refuse(StringId id, std::initializer_list<std::string_view> arguments = {})
{
    throw CBladeTemplateError(FormatMessage(LoadString(id), arguments));
}

}  // namespace

void CheckBladeTemplateOptions(const BladeTemplateOptions& options)
{
    const PageFormat& page = options.page;
    if (!std::isfinite(page.width) || !std::isfinite(page.height) ||
        !std::isfinite(page.margin) || !(page.margin >= 0.0))
        Refuse(StringId::TemplateBadPage);
    const double needWidth = kMinInnerWidth + 2.0 * kEdgeAllowance;
    const double needHeight = kMinInnerHeight + 2.0 * kEdgeAllowance;
    if (!(page.width - 2.0 * page.margin >= needWidth &&
          page.height - 2.0 * page.margin >= needHeight))
        Refuse(StringId::TemplatePageTooSmall, {Number(page.width), Number(page.height),
                                                 Number(page.margin), Number(needWidth),
                                                 Number(needHeight)});
    const double f = options.chordFractionAhead;
    if (!(f >= 0.0 && f <= 1.0))
        Refuse(StringId::TemplateBadChordFraction);
}

namespace {

// Each radius once: a station at the radius of the one before (the sweep
// repeats the tip) adds nothing to a view.
std::vector<ViewStation> ViewStations(const std::vector<WorkshopStation>& stations,
                                      double WorkshopStation::*width)
{
    std::vector<ViewStation> view;
    for (const WorkshopStation& s : stations)
        if (view.empty() || s.radius > view.back().radius)
            view.push_back({s.number, s.radius, s.*width});
    return view;
}

// Most blocks of a view a page can hold: each is at least a caption and the
// thinnest part of a view. Used to refuse an absurd blade before it is cut
// into millions of parts.
double MostViewBlocksPerPage(double bodyHeight)
{
    const double block = kViewCaptionHeight + BladeViewPartMinHeight();
    return std::max(1.0, std::floor((bodyHeight + kBlockGap) / (block + kBlockGap)));
}

// A piece of a view as laid onto a page: a part across the radius, or a
// tile of one where the part is taller than a page.
struct ViewPiece {
    DrawingSheet sheet;
    double fromRadius;
    double toRadius;
};

void AddLine(DrawingSheet& block, double baseline, std::string text, double size, bool bold)
{
    block.items.push_back(DrawText{.anchor = {0.0, baseline},
                                   .text = FitText(text, size, block.width),
                                   .size = size,
                                   .bold = bold,
                                   .role = bold ? DrawingRole::Caption : DrawingRole::Note});
}

DrawingSheet ViewBlock(const ViewPiece& piece, std::size_t number, std::size_t count,
                       const std::string& caption, const std::string& note, double width)
{
    const bool inParts = count > 1;
    const double captionHeight = inParts ? kPartCaptionHeight : kViewCaptionHeight;
    DrawingSheet block{width, captionHeight + piece.sheet.height, {}};
    AddLine(block, 3.2, caption, kCaptionSize, true);
    AddLine(block, 7.0, note, kNoteSize, false);
    if (inParts)
        AddLine(block, 10.6,
                FormatMessage(LoadString(StringId::TemplatePartNote),
                              {std::to_string(number), std::to_string(count),
                               Millimetres(piece.fromRadius), Millimetres(piece.toRadius)}),
                kNoteSize, false);
    Place(block, piece.sheet, {0.0, captionHeight});
    return block;
}

// Extent of a view across the reference line: the most ahead plus the most
// behind it, which the block must hold.
double Across(const std::vector<WorkshopStation>& stations, double WorkshopStation::*width,
              double fractionAhead)
{
    double ahead = 0.0;
    double behind = 0.0;
    for (const WorkshopStation& s : stations) {
        ahead = std::max(ahead, fractionAhead * (s.*width));
        behind = std::max(behind, (1.0 - fractionAhead) * (s.*width));
    }
    return ahead + behind;
}

DrawingSheet SummaryBlock(const std::vector<WorkshopStation>& stations, double fractionAhead,
                          double width)
{
    DrawingSheet block{width, kSummaryHeight, {}};
    AddLine(block, 3.0,
            FormatMessage(LoadString(StringId::TemplateBlockSummary),
                          {Millimetres(stations.back().radius),
                           Millimetres(Across(stations, &WorkshopStation::planWidth, fractionAhead)),
                           Millimetres(Across(stations, &WorkshopStation::sideDepth, fractionAhead))}),
            kNoteSize, false);
    return block;
}

std::string PageText(std::string_view windows1252)
{
    return PrintableText(Windows1252ToUtf8(windows1252));
}

void RefuseTooManyPages()
{
    Refuse(StringId::TemplateTooManyPages, {std::to_string(kMaxTemplatePages)});
}

// A step on the blade's stations, whose refusal reaches the template's
// callers as the template's own.
template <typename Step>
auto AsTemplateRefusal(Step step)
{
    try {
        return step();
    } catch (const CWorkshopStationsError& error) {
        throw CBladeTemplateError(error.what());
    }
}

}  // namespace

Drawing BuildBladeTemplate(const CTavrinDoc& document, const BladeTemplateOptions& options)
{
    CheckBladeTemplateOptions(options);
    return BuildBladeTemplate(
        WorkshopBlade{AsTemplateRefusal([&] { return WorkshopStations(document); }),
                      document.m_caseName, document.m_timeStamp},
        options);
}

Drawing BuildBladeTemplate(const WorkshopBlade& blade, const BladeTemplateOptions& options)
{
    CheckBladeTemplateOptions(options);
    AsTemplateRefusal([&] { CheckWorkshopStations(blade.stations); });
    const std::vector<WorkshopStation>& stations = blade.stations;
    const PageFormat& page = options.page;
    const double f = options.chordFractionAhead;
    const double inset = page.margin + kEdgeAllowance;
    const DrawBox inner{inset, inset, page.width - inset, page.height - inset};
    const DrawBox body = TemplateBody(inner);
    const double bodyWidth = body.right - body.left;
    const double bodyHeight = body.bottom - body.top;
    // A little under the body, so that rounding in the cut never makes a
    // tile wider or taller than the room it was cut for.
    const double tileWidth = bodyWidth - 0.001;
    const double tileHeight = bodyHeight - kPartCaptionHeight - 0.001;
    const double tipRadius = stations.back().radius;

    const double mostBlocks =
        MostViewBlocksPerPage(bodyHeight) * static_cast<double>(kMaxTemplatePages);
    if (!(BladeViewPartCount(tipRadius, tileWidth) * static_cast<double>(std::size(kViews)) <=
          mostBlocks))
        RefuseTooManyPages();

    std::vector<std::vector<BladeViewPart>> views;
    double tileCount = 0.0;
    for (const ViewKind& view : kViews) {
        views.push_back(BladeViewParts(ViewStations(stations, view.width), tipRadius, f,
                                       view.markRole, tileWidth));
        for (const BladeViewPart& part : views.back())
            tileCount += TileCount(part.sheet, tileWidth, tileHeight);
    }
    if (!(tileCount <= mostBlocks))
        RefuseTooManyPages();

    CPageFlow flow(page.width, page.height, body);
    const std::string percentAhead = Number(f * 100.0);
    for (std::size_t i = 0; i < views.size(); ++i) {
        std::vector<ViewPiece> pieces;
        for (const BladeViewPart& part : views[i])
            for (DrawingSheet& tile : TileSheet(part.sheet, tileWidth, tileHeight))
                pieces.push_back({std::move(tile), part.fromRadius, part.toRadius});
        const std::string caption(LoadString(kViews[i].caption));
        const std::string note = FormatMessage(LoadString(kViews[i].note), {percentAhead});
        for (std::size_t k = 0; k < pieces.size(); ++k)
            flow.Add(ViewBlock(pieces[k], k + 1, pieces.size(), caption, note, bodyWidth),
                     kBlockGap);
    }
    flow.Add(SummaryBlock(stations, f, bodyWidth), kBlockGap);
    AddStationTable(flow, stations);

    Drawing drawing{flow.TakePages()};
    if (drawing.pages.size() > kMaxTemplatePages)
        RefuseTooManyPages();
    const TemplatePageTexts texts{PageText(blade.caseName), PageText(blade.timeStamp)};
    const int pageCount = static_cast<int>(drawing.pages.size());
    for (int i = 0; i < pageCount; ++i)
        DrawTemplatePageFrame(drawing.pages[static_cast<std::size_t>(i)], inner, texts, i + 1,
                              pageCount);
    return drawing;
}
