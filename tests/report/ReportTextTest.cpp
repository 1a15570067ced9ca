#include "report/ReportText.h"

#include <gtest/gtest.h>

TEST(ReportFileText, EachLineIsFollowedByItsLineFeeds)
{
    const std::vector<ReportLine> lines = {
        {ReportLineKind::Banner, "first", 1, 1},
        {ReportLineKind::CaseName, "second", 2, 2},
        {ReportLineKind::Value, "", 1, 1},
        {ReportLineKind::Value, "  third ", 3, 1},
    };
    EXPECT_EQ(ReportFileText(lines), "first\nsecond\n\n\n  third \n\n\n");
}

TEST(ReportFileText, NoLinesGiveAnEmptyText)
{
    EXPECT_EQ(ReportFileText({}), "");
}
