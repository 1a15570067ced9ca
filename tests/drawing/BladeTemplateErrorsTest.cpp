#include "drawing/BladeTemplate.h"
#include "tests/drawing/TemplateCases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string TemplateRefusal(const CTavrinDoc& document, const BladeTemplateOptions& options = {})
{
    try {
        BuildBladeTemplate(document, options);
    } catch (const CBladeTemplateError& error) {
        return error.what();
    }
    return "drawn";
}

const std::string kBadPage =
    "The page size and the margin must be finite numbers of millimetres, the margin not negative.";
const std::string kBadFraction =
    "The part of the chord ahead of the reference line must be between 0 and 1.";

}  // namespace

TEST(BladeTemplateErrors, RefusesPagesAndFractionsItCannotDrawOn)
{
    const auto document = DefaultDocument();
    const struct {
        PageFormat page;
        double fraction;
        std::string message;
    } cases[] = {
        {{kNaN, 297.0, 10.0}, 0.5, kBadPage},
        {{210.0, kInfinity, 10.0}, 0.5, kBadPage},
        {{210.0, 297.0, -1.0}, 0.5, kBadPage},
        {{210.0, 297.0, kNaN}, 0.5, kBadPage},
        {{140.0, 117.0, 10.0}, 0.5,
         "A page of 140 x 117 mm with margins of 10 mm is too small for the blade template; it "
         "needs at least 121 x 97 mm inside the margins."},
        {{141.0, 116.5, 10.0}, 0.5,
         "A page of 141 x 116.5 mm with margins of 10 mm is too small for the blade template; it "
         "needs at least 121 x 97 mm inside the margins."},
        {{210.0, 297.0, 60.0}, 0.5,
         "A page of 210 x 297 mm with margins of 60 mm is too small for the blade template; it "
         "needs at least 121 x 97 mm inside the margins."},
        {{}, -0.01, kBadFraction},
        {{}, 1.01, kBadFraction},
        {{}, kNaN, kBadFraction},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        BladeTemplateOptions options;
        options.page = c.page;
        options.chordFractionAhead = c.fraction;
        EXPECT_EQ(TemplateRefusal(*document, options), c.message);
    }
    BladeTemplateOptions smallest;
    smallest.page = {141.0, 117.0, 10.0};
    EXPECT_EQ(TemplateRefusal(*document, smallest), "drawn");
}

TEST(BladeTemplateErrors, RefusesDocumentsWithoutDrawableStations)
{
    auto none = DefaultDocument();
    none->m_case.m_numStations = 0;
    EXPECT_EQ(TemplateRefusal(*none), "The case has no blade stations to draw.");

    auto notFinite = DefaultDocument();
    notFinite->m_stations[2].m_chord = kNaN;
    EXPECT_EQ(TemplateRefusal(*notFinite),
              "Station 3 has a value that is not a finite number; the blade cannot be drawn.");
}

// A blade a thousand kilometres long would take millions of pages; it is
// refused at once, before anything is cut. A 100 m blade gets past the first
// estimate and is refused once it is laid out.
TEST(BladeTemplateErrors, RefusesBladesThatNeedMoreThanAHundredPages)
{
    const std::string message = "The blade template would need more than 100 pages; it is not drawn.";
    for (double diameter : {2e6, 100.0}) {
        SCOPED_TRACE(diameter);
        auto document = DefaultDocument();
        document->m_case.m_diameter = diameter;
        document->m_case.m_stationSpacing = diameter / 20.0;
        document->Recompute();
        ASSERT_EQ(document->ValidStationCount(), 10u);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(TemplateRefusal(*document), message);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}
