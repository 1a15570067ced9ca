#include "drawing/TemplatePageFrame.h"

#include "drawing/TemplateLayout.h"
#include "drawing/TextMetrics.h"
#include "text/StringTable.h"

#include <string>

using namespace template_layout;

namespace {

void AddText(DrawingSheet& page, DrawPoint at, std::string text, double size, DrawingRole role,
             TextAlign align = TextAlign::Start, bool bold = false)
{
    page.items.push_back(DrawText{.anchor = at,
                                  .text = std::move(text),
                                  .size = size,
                                  .align = align,
                                  .bold = bold,
                                  .role = role});
}

void AddRule(DrawingSheet& page, double left, double right, double y)
{
    page.items.push_back(DrawPolyline{
        .points = {{left, y}, {right, y}}, .strokeWidth = kThinStroke, .role = DrawingRole::Rule});
}

void DrawHeader(DrawingSheet& page, const DrawBox& inner, const TemplatePageTexts& texts,
                int number, int pageCount)
{
    const double width = inner.right - inner.left;
    const std::string pageText = FormatMessage(LoadString(StringId::TemplatePageNumber),
                                               {std::to_string(number), std::to_string(pageCount)});
    const double pageTextWidth = TextWidth(pageText, kPageNumberSize);
    AddText(page, {inner.left, inner.top + 4.5},
            FitText(LoadString(StringId::TemplateTitle), kTitleSize, width - pageTextWidth - 3.0),
            kTitleSize, DrawingRole::Title, TextAlign::Start, true);
    AddText(page, {inner.right, inner.top + 4.5}, pageText, kPageNumberSize,
            DrawingRole::PageNumber, TextAlign::End);
    AddText(page, {inner.left, inner.top + 9.8}, FitText(texts.caseName, kCaseNameSize, width),
            kCaseNameSize, DrawingRole::CaseName);
    AddText(page, {inner.left, inner.top + 14.0}, FitText(texts.timeStamp, kTimeStampSize, width),
            kTimeStampSize, DrawingRole::TimeStamp);
    AddRule(page, inner.left, inner.right, inner.top + 16.5);
}

// The bar lies on the bottom line of the footer, its labels below it.
void DrawFooter(DrawingSheet& page, const DrawBox& inner)
{
    const double barY = inner.bottom - 4.0;
    const double left = inner.left;
    AddRule(page, inner.left, inner.right, barY - 9.0);
    AddText(page, {left, barY - 4.5},
            FitText(LoadString(StringId::TemplateScaleNote), kNoteSize, inner.right - inner.left),
            kNoteSize, DrawingRole::Note);

    page.items.push_back(DrawPolyline{.points = {{left, barY}, {left + kScaleBarLength, barY}},
                                      .strokeWidth = kScaleStroke,
                                      .role = DrawingRole::ScaleBar});
    for (int mm = 0; mm <= 100; mm += 10) {
        const double x = left + static_cast<double>(mm);
        const double tick = mm % 50 == 0 ? 3.0 : 2.0;
        page.items.push_back(DrawPolyline{.points = {{x, barY - tick}, {x, barY}},
                                          .strokeWidth = kThinStroke,
                                          .role = DrawingRole::ScaleTick});
    }
    AddText(page, {left, barY + 3.2}, "0", kLabelSize, DrawingRole::Label);
    AddText(page, {left + 50.0, barY + 3.2}, "50", kLabelSize, DrawingRole::Label,
            TextAlign::Middle);
    AddText(page, {left + 100.0, barY + 3.2}, "100 mm", kLabelSize, DrawingRole::Label,
            TextAlign::Middle);
}

}  // namespace

void DrawTemplatePageFrame(DrawingSheet& page, const DrawBox& inner,
                           const TemplatePageTexts& texts, int number, int pageCount)
{
    DrawHeader(page, inner, texts, number, pageCount);
    DrawFooter(page, inner);
}

DrawBox TemplateBody(const DrawBox& inner)
{
    return {inner.left, inner.top + kHeaderHeight, inner.right, inner.bottom - kFooterHeight};
}
