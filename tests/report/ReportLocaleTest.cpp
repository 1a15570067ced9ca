#include "document/TavrinDoc.h"
#include "report/ComposeReport.h"
#include "report/ReportText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <string>

namespace {

// Puts the process locale (C and C++) back as it was, however the test ends.
class LocaleRestorer {
public:
    LocaleRestorer() : m_cLocale(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleRestorer()
    {
        std::locale::global(m_cppLocale);
        std::setlocale(LC_ALL, m_cLocale.c_str());
    }
    LocaleRestorer(const LocaleRestorer&) = delete;
    LocaleRestorer& operator=(const LocaleRestorer&) = delete;

private:
    std::string m_cLocale;
    std::locale m_cppLocale;
};

}  // namespace

TEST(ComposeReportLocale, NumbersUseAPointWhateverTheProcessLocale)
{
    const CTavrinDoc document;
    const std::string inCLocale = ReportFileText(ComposeReport(document));

    const LocaleRestorer restorer;
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not available; ./test compiles it with "
                        "scripts/make-test-locale.sh and the report tests find it through "
                        "LOCPATH";
    std::locale::global(std::locale("de_DE.UTF-8"));

    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    ASSERT_STREQ(buffer, "1,5") << "the comma locale did not take effect";

    EXPECT_EQ(ReportFileText(ComposeReport(document)), inCLocale);
}
