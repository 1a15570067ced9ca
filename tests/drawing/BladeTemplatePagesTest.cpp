#include "drawing/BladeTemplate.h"
#include "drawing/DrawingBounds.h"
#include "drawing/SvgWriter.h"
#include "tests/drawing/SvgScan.h"
#include "tests/drawing/TemplateCases.h"
#include "text/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<const DrawText*> Texts(const DrawingSheet& page)
{
    std::vector<const DrawText*> texts;
    for (const DrawPrimitive& item : page.items)
        if (const auto* text = std::get_if<DrawText>(&item))
            texts.push_back(text);
    return texts;
}

bool Overlap(const DrawBox& a, const DrawBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Describe(const DrawPrimitive& item)
{
    if (const auto* text = std::get_if<DrawText>(&item))
        return "text \"" + text->text + "\"";
    return "line of " + std::string(RoleName(std::get<DrawPolyline>(item).role));
}

std::vector<double> ChordLengths(const SvgDocument& svg)
{
    std::vector<double> lengths;
    for (const SvgElement& chord : svg.OfClass("chord"))
        lengths.push_back(LineLength(chord));
    return lengths;
}

}  // namespace

// A 250 mm blade does not fit across an A4 page (183 mm for a view): each of
// the three views comes in two parts of 125 mm with dashed join edges; the six
// parts fill the first page and most of the second, and the 49-row table runs
// onto a third. On A3 landscape the same blade needs no cut.
TEST(BladeTemplatePages, LongBladeIsCutIntoPartsThatKeepEveryStation)
{
    const auto document = LongBladeDocument();
    ASSERT_EQ(document->ValidStationCount(), 49u);
    const struct {
        const char* name;
        PageFormat format;
        std::size_t pages;
        bool cut;
    } cases[] = {{"A4 portrait", {}, 3, true}, {"A3 landscape", {420.0, 297.0, 10.0}, 2, false}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BladeTemplateOptions options;
        options.page = c.format;
        const SvgDocument svg = ScanSvg(DrawingToSvg(BuildBladeTemplate(*document, options)));
        EXPECT_EQ(svg.pages.size(), c.pages);
        EXPECT_EQ(svg.OfClass("cut-line").empty(), !c.cut);

        const std::vector<double> chords = ChordLengths(svg);
        ASSERT_EQ(chords.size(), 49u) << "each station marked once";
        for (std::size_t i = 0; i < chords.size(); ++i)
            EXPECT_NEAR(chords[i], document->m_stations[i].m_chord * 1000.0, 0.01)
                << "station " << i + 1;
        for (const char* role : {"plan-width", "side-depth"})
            EXPECT_EQ(svg.OfClass(role).size(), 49u) << role;
    }
}

// A root chord of over half a metre cannot go on one page: the view is cut across
// the chord too, and the pieces of each chord add up to the whole.
TEST(BladeTemplatePages, ViewTallerThanAPageIsTiledWithoutLosingAnyLength)
{
    const auto document = HugeChordDocument();
    ASSERT_GT(document->m_stations[0].m_chord, 0.5);
    const SvgDocument svg = ScanSvg(DrawingToSvg(BuildBladeTemplate(*document)));
    double total = 0.0;
    for (std::size_t i = 0; i < document->ValidStationCount(); ++i)
        total += document->m_stations[i].m_chord * 1000.0;
    const std::vector<double> pieces = ChordLengths(svg);
    EXPECT_GT(pieces.size(), document->ValidStationCount());
    double drawn = 0.0;
    for (double length : pieces)
        drawn += length;
    // The SVG gives each end of a piece to 0.001 mm.
    EXPECT_NEAR(drawn, total, 0.001 * static_cast<double>(pieces.size()));
}

// What a printer gets must be all there: every line and text inside the
// page's margins (half strokes and the fonts' ascent and descent included),
// and no text over another.
TEST(BladeTemplatePages, EverythingLiesInsideTheMarginsWithoutOverlappingTexts)
{
    auto namedDocument = DefaultDocument();
    namedDocument->m_caseName = Utf8ToWindows1252("Wide Ws and <&> \"quotes\" ") +
                                std::string(300, 'W') + "\x80\x01";
    auto manyStations = DefaultDocument();
    manyStations->m_case.m_diameter = 0.2;
    manyStations->m_case.m_stationSpacing = 0.001;
    manyStations->Recompute();
    ASSERT_GE(manyStations->ValidStationCount(), 90u);

    const struct {
        const char* name;
        std::unique_ptr<CTavrinDoc> document;
        BladeTemplateOptions options;
    } cases[] = {
        {"default, A4", DefaultDocument(), {}},
        {"long blade, A4", LongBladeDocument(), {}},
        {"huge chord, A4", HugeChordDocument(), {}},
        {"negative blade angles", NegativeBladeAngleDocument(), {}},
        {"stations a millimetre apart", std::move(manyStations), {}},
        {"smallest page taken", LongBladeDocument(), {{141.0, 117.0, 10.0}, 0.5}},
        {"A3 landscape without margins", HugeChordDocument(), {{420.0, 297.0, 0.0}, 0.5}},
        {"long case name, leading edge on the line", std::move(namedDocument), {{}, 0.0}},
        {"trailing edge on the line", LongBladeDocument(), {{}, 1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageFormat& format = c.options.page;
        const DrawBox margins{format.margin, format.margin, format.width - format.margin,
                              format.height - format.margin};
        const Drawing drawing = BuildBladeTemplate(*c.document, c.options);
        ASSERT_FALSE(drawing.pages.empty());
        for (std::size_t p = 0; p < drawing.pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const DrawingSheet& page = drawing.pages[p];
            EXPECT_EQ(page.width, format.width);
            EXPECT_EQ(page.height, format.height);
            for (const DrawPrimitive& item : page.items)
                EXPECT_TRUE(Inside(BoundsOf(item), margins)) << Describe(item);
            const std::vector<const DrawText*> texts = Texts(page);
            for (std::size_t i = 0; i < texts.size(); ++i)
                for (std::size_t k = i + 1; k < texts.size(); ++k)
                    EXPECT_FALSE(Overlap(BoundsOf(*texts[i]), BoundsOf(*texts[k])))
                        << "\"" << texts[i]->text << "\" and \"" << texts[k]->text << "\"";
        }
    }
}

// Each printed sheet says what it is on its own: title, case, time of the
// computation, its number of the whole, and the scale check.
TEST(BladeTemplatePages, EveryPageNamesTheCaseTheTimeAndItsNumber)
{
    const auto document = LongBladeDocument();
    document->m_caseName = "Caf\xE9 racer";
    const SvgDocument svg = ScanSvg(DrawingToSvg(BuildBladeTemplate(*document)));
    ASSERT_EQ(svg.pages.size(), 3u);
    for (std::size_t i = 0; i < svg.pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const SvgPage& page = svg.pages[i];
        auto only = [&](const char* role) {
            const std::vector<SvgElement> found = page.OfClass(role);
            EXPECT_EQ(found.size(), 1u) << role;
            return found.empty() ? std::string() : found[0].content;
        };
        EXPECT_EQ(only("title"), "Blade template - full size (1:1)");
        EXPECT_EQ(only("case-name"), "Caf\xC3\xA9 racer") << "UTF-8 in the SVG";
        EXPECT_EQ(only("time-stamp"), document->m_timeStamp);
        EXPECT_EQ(only("page-number"), "Page " + std::to_string(i + 1) + " of 3");
        EXPECT_EQ(page.OfClass("scale-bar").size(), 1u);
    }
}
