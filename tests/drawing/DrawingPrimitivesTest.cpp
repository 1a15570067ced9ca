#include "drawing/ClipPolyline.h"
#include "drawing/DrawingBounds.h"
#include "drawing/TextMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Points = std::vector<DrawPoint>;

std::vector<Points> PiecesOf(const std::vector<DrawPolyline>& lines)
{
    std::vector<Points> pieces;
    for (const DrawPolyline& line : lines)
        pieces.push_back(line.points);
    return pieces;
}

}  // namespace

TEST(ClipPolyline, KeepsWhatIsInsideInPiecesInOrder)
{
    const DrawBox box{0.0, 0.0, 10.0, 10.0};
    const struct {
        const char* name;
        Points points;
        bool closed;
        std::vector<Points> pieces;
    } cases[] = {
        {"inside, on the edge too", {{0, 0}, {10, 5}}, false, {{{0, 0}, {10, 5}}}},
        {"crossing the right edge", {{5, 5}, {15, 5}}, false, {{{5, 5}, {10, 5}}}},
        {"out and back in: two pieces",
         {{2, 2}, {20, 2}, {20, 8}, {2, 8}},
         false,
         {{{2, 2}, {10, 2}}, {{10, 8}, {2, 8}}}},
        {"passing through", {{-5, 5}, {15, 5}}, false, {{{0, 5}, {10, 5}}}},
        {"wholly outside", {{11, 0}, {20, 10}}, false, {}},
        {"closed and cut: one open piece through the first point",
         {{5, 2}, {15, 2}, {15, 8}, {5, 8}},
         true,
         {{{10, 8}, {5, 8}, {5, 2}, {10, 2}}}},
        {"closed and cut twice",
         {{5, 2}, {15, 2}, {15, 5}, {5, 5}, {-5, 5}, {-5, 8}, {5, 8}},
         true,
         {{{10, 5}, {5, 5}, {0, 5}}, {{0, 8}, {5, 8}, {5, 2}, {10, 2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawPolyline line{.points = c.points, .strokeWidth = 0.3, .closed = c.closed,
                                .role = DrawingRole::Outline};
        const std::vector<DrawPolyline> clipped = ClipPolyline(line, box);
        EXPECT_EQ(PiecesOf(clipped), c.pieces);
        for (const DrawPolyline& piece : clipped) {
            EXPECT_EQ(piece.role, DrawingRole::Outline);
            EXPECT_EQ(piece.strokeWidth, 0.3);
        }
    }

    const DrawPolyline square{.points = {{1, 1}, {9, 1}, {9, 9}}, .closed = true};
    const std::vector<DrawPolyline> whole = ClipPolyline(square, box);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_TRUE(whole[0].closed) << "a closed line wholly inside stays closed";
}

TEST(TextMetrics, WidthsCountCharactersNotBytes)
{
    EXPECT_DOUBLE_EQ(TextWidth("abcd", 2.5), 4 * 0.6 * 2.5);
    EXPECT_DOUBLE_EQ(TextWidth("caf\xC3\xA9 \xE2\x82\xAC", 2.5), 6 * 0.6 * 2.5);

    const DrawText text{.anchor = {50.0, 20.0}, .text = "abcd", .size = 2.5,
                        .align = TextAlign::End};
    const DrawBox box = BoundsOf(text);
    EXPECT_DOUBLE_EQ(box.right, 50.0);
    EXPECT_DOUBLE_EQ(box.left, 50.0 - 6.0);
    EXPECT_LT(box.top, 20.0 - 2.0) << "room for capitals and accents";
    EXPECT_GT(box.bottom, 20.0 + 0.5) << "room for descenders";
}

TEST(TextMetrics, FitTextCutsWholeCharactersAndSaysSo)
{
    const double size = 2.0;  // each character 1.2 mm
    const struct {
        std::string text;
        double width;
        std::string fitted;
    } cases[] = {
        {"exactly ten", 13.2, "exactly ten"},
        {"exactly ten", 13.1, "exactly..."},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 6.0, "\xC3\xA9\xC3\xA9..."},
        {"abcdef", 3.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string fitted = FitText(c.text, size, c.width);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_LE(TextWidth(fitted, size), c.width);
    }
}

TEST(TextMetrics, PrintableTextDrawsAsOneLine)
{
    EXPECT_EQ(PrintableText("one\ntwo\tthree\x7F"), "one?two?three?");
    EXPECT_EQ(PrintableText("\xC2\x80 C1 and \xFF bad"), "? C1 and ? bad");
    EXPECT_EQ(PrintableText("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xC3\xA9 \xE2\x82\xAC");
}
