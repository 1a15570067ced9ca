#include "document/TavrinDoc.h"
#include "report/ComposeReport.h"
#include "report/ReportText.h"
#include "tests/support/LocaleRestorer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

TEST(ComposeReportLocale, NumbersUseAPointWhateverTheProcessLocale)
{
    const CTavrinDoc document;
    const std::string inCLocale = ReportFileText(ComposeReport(document));

    const LocaleRestorer restorer;
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not available; ./test compiles it with "
                        "scripts/make-test-locale.sh and the report tests find it through "
                        "LOCPATH";

    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    ASSERT_STREQ(buffer, "1,5") << "the comma locale did not take effect";

    EXPECT_EQ(ReportFileText(ComposeReport(document)), inCLocale);
}
