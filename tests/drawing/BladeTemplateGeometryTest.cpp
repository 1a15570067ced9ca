#include "drawing/BladeTemplate.h"
#include "drawing/SvgWriter.h"
#include "tests/drawing/SvgScan.h"
#include "tests/drawing/TemplateCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

SvgDocument TemplateSvg(const CTavrinDoc& document, const BladeTemplateOptions& options = {})
{
    return ScanSvg(DrawingToSvg(BuildBladeTemplate(document, options)));
}

// What each view shows at a station, in mm, from the station record itself.
struct ViewWidth {
    const char* role;
    std::function<double(const CBladeStation&)> width;
};

const ViewWidth kViewWidths[] = {
    {"chord", [](const CBladeStation& s) { return s.m_chord * 1000.0; }},
    {"plan-width", [](const CBladeStation& s) { return s.m_chord * std::cos(s.m_bladeAngle) * 1000.0; }},
    {"side-depth",
     [](const CBladeStation& s) { return s.m_chord * std::fabs(std::sin(s.m_bladeAngle)) * 1000.0; }},
};

std::vector<std::string> Contents(const std::vector<SvgElement>& texts)
{
    std::vector<std::string> contents;
    for (const SvgElement& text : texts)
        contents.push_back(text.content);
    return contents;
}

// The seven cells of the table row that begins with the station's number.
std::vector<std::string> TableRow(const SvgDocument& svg, int number)
{
    const std::vector<std::string> cells = Contents(svg.OfClass("table-cell"));
    const auto first = std::find(cells.begin(), cells.end(), std::to_string(number));
    if (cells.end() - first < 7)
        return {};
    return {first, first + 7};
}

}  // namespace

// The marks across each view are the station's widths at full size, and
// they stand apart by the stations' radii: 1:1 both ways. The negative-angle
// case catches a side depth taken as c sin(theta) without its sign dropped.
TEST(BladeTemplateGeometry, EachViewShowsEveryStationAtFullSize)
{
    const struct {
        const char* name;
        std::unique_ptr<CTavrinDoc> document;
    } cases[] = {{"default case", DefaultDocument()},
                 {"negative blade angles", NegativeBladeAngleDocument()}};
    ASSERT_LT(cases[1].document->m_stations[0].m_bladeAngle, 0.0);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CTavrinDoc& document = *c.document;
        const SvgDocument svg = TemplateSvg(document);
        ASSERT_TRUE(svg.OfClass("cut-line").empty()) << "each view is in one piece";
        const std::size_t count = document.ValidStationCount();
        for (const ViewWidth& view : kViewWidths) {
            SCOPED_TRACE(view.role);
            const std::vector<SvgElement> marks = svg.OfClass(view.role);
            ASSERT_EQ(marks.size(), count);
            for (std::size_t i = 0; i < count; ++i) {
                SCOPED_TRACE("station " + std::to_string(i + 1));
                const CBladeStation& station = document.m_stations[i];
                ASSERT_EQ(marks[i].points.size(), 2u);
                EXPECT_EQ(marks[i].points[0].x, marks[i].points[1].x) << "across the radius";
                EXPECT_NEAR(LineLength(marks[i]), view.width(station), 0.01);
                EXPECT_NEAR(marks[i].points[0].x - marks[0].points[0].x,
                            (station.m_radius - document.m_stations[0].m_radius) * 1000.0, 0.01);
            }
        }
    }
}

// The leading edge lies the chosen part of the chord ahead of (above) the
// reference line, the trailing edge the rest behind it.
TEST(BladeTemplateGeometry, ChordsLieAboutTheReferenceLineAsChosen)
{
    const auto document = DefaultDocument();
    for (double fraction : {0.5, 0.25, 0.0, 1.0}) {
        SCOPED_TRACE("part ahead " + std::to_string(fraction));
        BladeTemplateOptions options;
        options.chordFractionAhead = fraction;
        const SvgPage page = TemplateSvg(*document, options).pages[0];
        const std::vector<SvgElement> references = page.OfClass("reference-line");
        ASSERT_EQ(references.size(), 3u) << "one per view";
        const double referenceY = references[0].points[0].y;
        const std::vector<SvgElement> chords = page.OfClass("chord");
        ASSERT_EQ(chords.size(), 16u);
        for (std::size_t i = 0; i < chords.size(); ++i) {
            const double chord = document->m_stations[i].m_chord * 1000.0;
            const double leading = std::min(chords[i].points[0].y, chords[i].points[1].y);
            const double trailing = std::max(chords[i].points[0].y, chords[i].points[1].y);
            EXPECT_NEAR(referenceY - leading, fraction * chord, 0.01);
            EXPECT_NEAR(trailing - referenceY, (1.0 - fraction) * chord, 0.01);
        }
    }
}

// The check a user makes with a ruler: the bar on every page, long blades
// included, is 100 mm and level.
TEST(BladeTemplateGeometry, EveryPageCarriesAHundredMillimetreScaleBar)
{
    for (const auto& document : {DefaultDocument(), LongBladeDocument(), HugeChordDocument()}) {
        const SvgDocument svg = TemplateSvg(*document);
        SCOPED_TRACE(std::to_string(svg.pages.size()) + " pages");
        for (const SvgPage& page : svg.pages) {
            const std::vector<SvgElement> bars = page.OfClass("scale-bar");
            ASSERT_EQ(bars.size(), 1u);
            ASSERT_EQ(bars[0].points.size(), 2u);
            EXPECT_EQ(bars[0].points[0].y, bars[0].points[1].y);
            EXPECT_NEAR(LineLength(bars[0]), 100.0, 0.001);
        }
    }
}

// Physical size: the document is the pages stacked, in mm, and each page's
// user unit is the millimetre, so a viewer or printer at 100 % shows 1:1.
TEST(BladeTemplateGeometry, SvgPagesAreThePaperSizeInMillimetres)
{
    const auto document = DefaultDocument();
    const struct {
        PageFormat format;
        std::size_t pages;
        const char* width;
        const char* height;
        const char* viewBox;
        const char* pageViewBox;
    } cases[] = {
        {{210.0, 297.0, 10.0}, 2, "210.000mm", "594.000mm", "0 0 210.000 594.000",
         "0 0 210.000 297.000"},
        {{297.0, 210.0, 10.0}, 3, "297.000mm", "630.000mm", "0 0 297.000 630.000",
         "0 0 297.000 210.000"},
        {{215.9, 279.4, 6.35}, 2, "215.900mm", "558.800mm", "0 0 215.900 558.800",
         "0 0 215.900 279.400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageViewBox);
        BladeTemplateOptions options;
        options.page = c.format;
        const SvgDocument svg = TemplateSvg(*document, options);
        ASSERT_EQ(svg.pages.size(), c.pages);
        EXPECT_EQ(svg.attributes.at("width"), c.width);
        EXPECT_EQ(svg.attributes.at("height"), c.height);
        EXPECT_EQ(svg.attributes.at("viewBox"), c.viewBox);
        for (std::size_t i = 0; i < svg.pages.size(); ++i) {
            const SvgPage& page = svg.pages[i];
            EXPECT_EQ(page.attributes.at("viewBox"), c.pageViewBox);
            EXPECT_EQ(SvgNumber(page.attributes.at("width")), c.format.width);
            EXPECT_EQ(SvgNumber(page.attributes.at("height")), c.format.height);
            EXPECT_NEAR(SvgNumber(page.attributes.at("y")),
                        c.format.height * static_cast<double>(i), 0.001);
        }
    }
}

// The numbers a builder reads off the table: radius, chord, blade angle and
// pitch as the report prints them for the default case, and the block's
// plan width and side depth from them.
TEST(BladeTemplateGeometry, TableListsEachStationWithItsBlockSizes)
{
    const SvgDocument svg = TemplateSvg(*DefaultDocument());
    using Row = std::vector<std::string>;
    EXPECT_EQ(TableRow(svg, 1), (Row{"1", "10.00", "59.2", "66.32", "143.3", "23.8", "54.2"}));
    EXPECT_EQ(TableRow(svg, 9), (Row{"9", "50.00", "24.5", "24.08", "140.4", "22.4", "10.0"}));
    EXPECT_EQ(TableRow(svg, 16), (Row{"16", "85.00", "15.1", "13.53", "128.5", "14.7", "3.5"}));
    EXPECT_TRUE(TableRow(svg, 17).empty());
}
