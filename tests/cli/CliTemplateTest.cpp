#include "tests/cli/CliFixture.h"

#include "export/BladeToJudge.h"

#include "drawing/BladeTemplate.h"
#include "drawing/SvgWriter.h"
#include "tests/drawing/SvgScan.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using testing::HasSubstr;

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The SVG without its time stamps, which follow the minute of the computation.
std::string WithoutTimeStamps(std::string svg)
{
    for (std::size_t at = svg.find("<text class=\"time-stamp\""); at != std::string::npos;
         at = svg.find("<text class=\"time-stamp\"", at + 1))
        svg.erase(at, svg.find("</text>", at) + 7 - at);
    return svg;
}

// A 500 mm blade at 5 mm spacing: longer than an A4 page is wide, so its
// views are cut into parts over several pages.
void LongBlade(CTavrinDoc& document)
{
    document.m_case.m_diameter = 0.5;
    document.m_case.m_stationSpacing = 0.005;
}

}  // namespace

// The command draws the case it opens exactly as the application's template
// of that document, at full size: every chord mark is the station's chord to
// 0.01 mm and every page carries a 100 mm bar on A4 paper.
TEST_F(CliTest, TemplateOfACaseFileIsItsFullSizeDrawingOnA4)
{
    const std::string path = WriteCase("long.tvr", LongBlade);
    const std::string out = dir.File("long.svg");
    const CliOutcome outcome = Run({"template", path, "-o", out});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.err, StrengthWarningLines("template", DesignedBladeToJudge(*Opened(path))));
    EXPECT_EQ(outcome.out, "");

    const auto document = Opened(path);
    const std::string svg = ReadText(out);
    EXPECT_EQ(WithoutTimeStamps(svg), WithoutTimeStamps(DrawingToSvg(BuildBladeTemplate(*document))));

    const SvgDocument scanned = ScanSvg(svg);
    ASSERT_GT(scanned.pages.size(), 1u);
    for (const SvgPage& page : scanned.pages) {
        EXPECT_EQ(SvgNumber(page.attributes.at("width")), 210.0);
        EXPECT_EQ(SvgNumber(page.attributes.at("height")), 297.0);
        const std::vector<SvgElement> bars = page.OfClass("scale-bar");
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_NEAR(LineLength(bars[0]), 100.0, 0.001);
    }
    // Each radius once: the sweep may repeat the tip station.
    std::vector<double> chordsMm;
    for (std::size_t i = 0; i < document->ValidStationCount(); ++i)
        if (i == 0 || document->m_stations[i].m_radius > document->m_stations[i - 1].m_radius)
            chordsMm.push_back(document->m_stations[i].m_chord * 1000.0);
    const std::vector<SvgElement> chords = scanned.OfClass("chord");
    ASSERT_EQ(chords.size(), chordsMm.size());
    for (std::size_t i = 0; i < chords.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(LineLength(chords[i]), chordsMm[i], 0.01);
    }
}

TEST_F(CliTest, TemplateOnAPageOfTheUsersSizeToTheStandardOutput)
{
    const CliOutcome outcome = Run({"template", "--page", "297 x 210", "--margin", "15"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.err, StrengthWarningLines("template", DesignedBladeToJudge(CTavrinDoc{})));
    BladeTemplateOptions options;
    options.page = {297.0, 210.0, 15.0};
    EXPECT_EQ(WithoutTimeStamps(outcome.out),
              WithoutTimeStamps(DrawingToSvg(BuildBladeTemplate(CTavrinDoc(), options))));
    const SvgDocument scanned = ScanSvg(outcome.out);
    ASSERT_FALSE(scanned.pages.empty());
    for (const SvgPage& page : scanned.pages) {
        EXPECT_EQ(SvgNumber(page.attributes.at("width")), 297.0);
        EXPECT_EQ(SvgNumber(page.attributes.at("height")), 210.0);
    }
    // Nothing is written beside it.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// A page the template cannot use is refused before anything is opened or
// written, with a message that names the option or says what room is missing.
TEST_F(CliTest, TemplateRefusesPagesItCannotDrawOn)
{
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--page", "210"}, "--page: expected WIDTHxHEIGHT in mm, such as 210x297, not \"210\"."},
        {{"--page", "210x297mm"}, "--page: expected WIDTHxHEIGHT"},
        {{"--page", "nanx297"}, "--page: expected WIDTHxHEIGHT"},
        {{"--page", "210,5x297"}, "--page: expected WIDTHxHEIGHT"},
        {{"--margin", "ten"}, "--margin: expected a number of mm, such as 10, not \"ten\"."},
        {{"--margin", "-1"}, "margin"},
        {{"--page", "100x100"}, "too small"},
        {{"--page", "1e400x297"}, "page"},
    };
    for (const auto& [options, mention] : cases) {
        SCOPED_TRACE(testing::PrintToString(options));
        std::vector<std::string> arguments = {"template", "missing.tvr", "-o", "out.svg"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CliOutcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitStatus, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, HasSubstr("tavra-cli template: "));
        EXPECT_THAT(outcome.err, HasSubstr(mention));
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    }
}

TEST_F(CliTest, TemplateFailuresExitWithOneAndKeepTheOldFile)
{
    const std::string out = dir.File("kept.svg");
    WriteBytes(out, "old");
    const CliOutcome missing = Run({"template", dir.File("missing.tvr"), "-o", out});
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_THAT(missing.err, HasSubstr("tavra-cli template: cannot open " + dir.File("missing.tvr")));

    const CliOutcome unwritable = Run({"template", "-o", dir.File("no/such/folder/t.svg")});
    EXPECT_EQ(unwritable.exitStatus, 1);
    EXPECT_THAT(unwritable.err, HasSubstr("tavra-cli template: cannot write " + dir.File("no/such/folder/t.svg")));

    // A blade that needs more than a hundred pages is refused, not printed.
    const std::string huge = WriteCase("huge.tvr", [](CTavrinDoc& d) {
        d.m_case.m_diameter = 100.0;
        d.m_case.m_stationSpacing = 5.0;
    });
    const CliOutcome tooBig = Run({"template", huge, "-o", out});
    EXPECT_EQ(tooBig.exitStatus, 1);
    EXPECT_EQ(tooBig.err, "tavra-cli template: cannot draw the template: The blade template would "
                          "need more than 100 pages; it is not drawn.\n");
    EXPECT_EQ(ReadText(out), "old");
}
