#include "drawing/BladeTemplate.h"
#include "drawing/SvgWriter.h"
#include "io/FileException.h"
#include "tests/drawing/SvgScan.h"
#include "tests/drawing/TemplateCases.h"
#include "tests/support/LocaleRestorer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool HaveXmllint()
{
    return std::system("command -v xmllint >/dev/null 2>&1") == 0;
}

}  // namespace

TEST(EscapeXml, KeepsTextAndMakesEverythingElseSafe)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Default Prop Case - An F2C Example", "Default Prop Case - An F2C Example"},
        {"<a href=\"x\">Tom & Jerry's</a>",
         "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&apos;s&lt;/a&gt;"},
        {"&amp;", "&amp;amp;"},
        {"tab\there, line\nfeed", "tab\there, line\nfeed"},
        {std::string("nul\0bell\x07", 9), "nul\xEF\xBF\xBD" "bell\xEF\xBF\xBD"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"bad \xE9 byte, cut \xE2\x82", "bad \xEF\xBF\xBD byte, cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xEF\xBF\xBF", "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(EscapeXml(c.in), c.out);
    }
}

// A case name is whatever the user typed or a file held. In the template it
// is text, never markup, and the file stays well-formed XML.
TEST(SvgWriter, HostileCaseNameStaysTextInWellFormedXml)
{
    auto document = DefaultDocument();
    document->m_caseName = "</text><script>alert('x')</script> & \"more\" \x80\x01]]>";
    const std::string svg = DrawingToSvg(BuildBladeTemplate(*document));

    const std::string escaped = "&lt;/text&gt;&lt;script&gt;alert(&apos;x&apos;)&lt;/script&gt; "
                                "&amp; &quot;more&quot; \xE2\x82\xAC?]]&gt;";
    const SvgDocument scanned = ScanSvg(svg);
    for (const SvgPage& page : scanned.pages) {
        ASSERT_EQ(page.OfClass("case-name").size(), 1u);
        EXPECT_EQ(page.OfClass("case-name")[0].content, escaped);
    }
    EXPECT_EQ(svg.find("<script"), std::string::npos);

    if (!HaveXmllint())
        GTEST_SKIP() << "xmllint (Debian's libxml2-utils, installed by ./test) is not there";
    TempDir dir;
    const std::string path = dir.File("template.svg");
    WriteSvgFile(BuildBladeTemplate(*document), path);
    const std::string command = "xmllint --noout '" + path + "' 2>'" + dir.File("errors") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadBytes(dir.File("errors"));
}

TEST(SvgWriter, NumbersUseAPointWhateverTheProcessLocale)
{
    const auto document = DefaultDocument();
    const Drawing drawing = BuildBladeTemplate(*document);
    const std::string inCLocale = DrawingToSvg(drawing);

    const LocaleRestorer restorer;
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not available; ./test compiles it with "
                        "scripts/make-test-locale.sh and the tests find it through LOCPATH";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    ASSERT_STREQ(buffer, "1,5") << "the comma locale did not take effect";

    EXPECT_EQ(DrawingToSvg(drawing), inCLocale);
    EXPECT_EQ(DrawingToSvg(BuildBladeTemplate(*document)), inCLocale);
}

TEST(SvgWriter, WritesTheFileWholeOrNotAtAll)
{
    const Drawing drawing = BuildBladeTemplate(*DefaultDocument());
    TempDir dir;
    const std::string path = dir.File("template.svg");
    WriteBytes(path, "old");
    WriteSvgFile(drawing, path);
    EXPECT_EQ(ReadBytes(path), DrawingToSvg(drawing));

    const std::string missing = dir.File("no such folder/template.svg");
    try {
        WriteSvgFile(drawing, missing);
        ADD_FAILURE() << "no failure";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_fileName, missing);
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// Each text asks the viewer for the width the layout counted on (characters
// x 0.6 em, as the application's painter draws it), so that a face a little
// wider or narrower cannot make texts meet or leave the page.
TEST(SvgWriter, TextsCarryTheirLaidOutWidth)
{
    Drawing drawing{{DrawingSheet{100.0, 50.0, {}}}};
    drawing.pages[0].items.push_back(DrawText{.anchor = {10.0, 10.0}, .text = "Radius", .size = 2.5});
    drawing.pages[0].items.push_back(DrawText{.anchor = {10.0, 20.0}, .text = "\xC3\x98 12 mm", .size = 4.0});
    drawing.pages[0].items.push_back(DrawText{.anchor = {10.0, 30.0}, .text = "", .size = 4.0});
    const std::vector<SvgElement> texts = ScanSvg(DrawingToSvg(drawing)).pages.at(0).elements;
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].attributes.at("textLength"), "9.000");
    EXPECT_EQ(texts[1].attributes.at("textLength"), "16.800");  // seven characters, not eight bytes
    EXPECT_EQ(texts[0].attributes.at("lengthAdjust"), "spacingAndGlyphs");
    EXPECT_EQ(texts[2].attributes.count("textLength"), 0u);  // nothing to stretch
}
