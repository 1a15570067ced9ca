#include "analysis/AnalysisAssumptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Runs of blanks and line breaks as one space, as Markdown reads them.
std::string CollapseWhitespace(const std::string& text)
{
    std::string out;
    bool blank = false;
    for (const char c : text) {
        const bool isBlank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (isBlank && !blank)
            out += ' ';
        else if (!isBlank)
            out += c;
        blank = isBlank;
    }
    return out;
}

}  // namespace

// The window and the account of the analysis state the assumptions in the
// same words.
TEST(AnalysisAssumptions, TheAnalysisDocStatesEveryLineWordForWord)
{
    std::ifstream in(TAVRA_ANALYSIS_DOC_PATH, std::ios::binary);
    ASSERT_TRUE(in) << TAVRA_ANALYSIS_DOC_PATH;
    const std::string doc =
        CollapseWhitespace(std::string(std::istreambuf_iterator<char>(in), {}));
    for (const std::string_view line : kAnalysisAssumptions) {
        SCOPED_TRACE(line);
        EXPECT_NE(doc.find(line), std::string::npos);
    }
}
