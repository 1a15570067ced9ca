#include "document/TimeStamp.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// Sets TZ for the lifetime of the object.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_previous = old;
        setenv("TZ", zone, 1);
    }
    ~TimeZone()
    {
        if (m_previous)
            setenv("TZ", m_previous->c_str(), 1);
        else
            unsetenv("TZ");
    }

private:
    std::optional<std::string> m_previous;
};

constexpr std::time_t kMidsummer2026 = 1782129600;  // 2026-06-22 12:00:00 UTC, a Monday
constexpr const char* kFormat = "%a  %d  %b  %I:%M  %p  %z";

}  // namespace

TEST(FormatLocalTime, GivesTheTimeZoneNameNotAnOffset)
{
    {
        TimeZone utc("UTC0");
        EXPECT_EQ(FormatLocalTime(0, kFormat), "Thu  01  Jan  12:00  AM  UTC");
        EXPECT_EQ(FormatLocalTime(kMidsummer2026, kFormat), "Mon  22  Jun  12:00  PM  UTC");
    }
    {
        TimeZone central("CET-1CEST,M3.5.0,M10.5.0/3");
        EXPECT_EQ(FormatLocalTime(kMidsummer2026, kFormat), "Mon  22  Jun  02:00  PM  CEST");
        EXPECT_EQ(FormatLocalTime(0, kFormat), "Thu  01  Jan  01:00  AM  CET");
    }
}

TEST(FormatLocalTime, KeepsEnglishNamesUnderAnotherLocale)
{
    TimeZone utc("UTC0");
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "locale de_DE.UTF-8 is not available (the test script provides it via LOCPATH)";
    char german[64];
    std::tm tm{};
    tm.tm_wday = 1;
    std::strftime(german, sizeof german, "%a", &tm);
    const std::string formatted = FormatLocalTime(kMidsummer2026, kFormat);
    std::setlocale(LC_ALL, before.c_str());
    ASSERT_EQ(std::string(german), "Mo") << "the German locale did not take effect";
    EXPECT_EQ(formatted, "Mon  22  Jun  12:00  PM  UTC");
}

TEST(FormatLocalTime, IsEmptyWhenTheResultDoesNotFit)
{
    TimeZone utc("UTC0");
    EXPECT_EQ(FormatLocalTime(0, std::string(127, 'x')), std::string(127, 'x'));
    EXPECT_EQ(FormatLocalTime(0, std::string(128, 'x')), "");
}
