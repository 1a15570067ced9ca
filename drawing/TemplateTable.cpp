#include "drawing/TemplateTable.h"

#include "drawing/TemplateLayout.h"
#include "drawing/TextMetrics.h"
#include "text/StringTable.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

using namespace template_layout;

namespace {

constexpr std::size_t kColumns = 7;
// Right ends of the columns from the table's left edge (mm); the table fits
// into kMinInnerWidth.
constexpr std::array<double, kColumns> kColumnRight = {8.0, 25.0, 42.0, 59.0, 76.0, 93.0, 110.0};
static_assert(kColumnRight.back() <= kMinInnerWidth);
constexpr double kCaptionHeight = 6.0;
constexpr double kHeaderRowPitch = 3.6;
constexpr double kRowPitch = 4.2;
constexpr double kTableHeaderHeight = kCaptionHeight + 3.0 * kHeaderRowPitch + 1.6;

std::array<std::string, kColumns> Cells(std::string_view row)
{
    std::array<std::string, kColumns> cells;
    std::size_t column = 0;
    for (char c : row) {
        if (c == '|')
            ++column;
        else if (column < kColumns)
            cells[column] += c;
    }
    return cells;
}

void AddRow(DrawingSheet& block, double baseline, const std::array<std::string, kColumns>& cells,
            double size)
{
    for (std::size_t i = 0; i < kColumns; ++i)
        if (!cells[i].empty())
            block.items.push_back(DrawText{.anchor = {kColumnRight[i], baseline},
                                           .text = cells[i],
                                           .size = size,
                                           .align = TextAlign::End,
                                           .role = DrawingRole::TableCell});
}

DrawingSheet HeaderBlock(StringId caption, double width)
{
    DrawingSheet block{width, kTableHeaderHeight, {}};
    block.items.push_back(DrawText{.anchor = {0.0, 3.2},
                                   .text = FitText(LoadString(caption), kCaptionSize, width),
                                   .size = kCaptionSize,
                                   .bold = true,
                                   .role = DrawingRole::Caption});
    const StringId rows[] = {StringId::TemplateTableHeader1, StringId::TemplateTableHeader2,
                             StringId::TemplateTableUnits};
    double baseline = kCaptionHeight + 2.8;
    for (StringId row : rows) {
        AddRow(block, baseline, Cells(LoadString(row)), kTableSize - 0.2);
        baseline += kHeaderRowPitch;
    }
    const double ruleY = kTableHeaderHeight - 0.6;
    block.items.push_back(DrawPolyline{.points = {{0.0, ruleY}, {kColumnRight.back(), ruleY}},
                                       .strokeWidth = kThinStroke,
                                       .role = DrawingRole::Rule});
    return block;
}

DrawingSheet RowBlock(const WorkshopStation& s, double width)
{
    DrawingSheet block{width, kRowPitch, {}};
    AddRow(block, 3.2,
           {std::to_string(s.number), fmt::format("{:.2f}", s.radius),
            fmt::format("{:.1f}", s.chord), fmt::format("{:.2f}", s.bladeAngle),
            fmt::format("{:.1f}", s.pitch), fmt::format("{:.1f}", s.planWidth),
            fmt::format("{:.1f}", s.sideDepth)},
           kTableSize);
    return block;
}

}  // namespace

void AddStationTable(CPageFlow& flow, const std::vector<WorkshopStation>& stations)
{
    const double width = flow.Body().right - flow.Body().left;
    StringId caption = StringId::TemplateTableCaption;
    std::size_t next = 0;
    while (next < stations.size()) {
        if (!flow.Fits(kTableHeaderHeight + kRowPitch, kBlockGap))
            flow.NewPage();
        flow.Add(HeaderBlock(caption, width), kBlockGap);
        while (next < stations.size() && flow.Fits(kRowPitch, 0.0))
            flow.Add(RowBlock(stations[next++], width), 0.0);
        caption = StringId::TemplateTableContinued;
    }
}
