#include "text/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteSurvivesARoundTripThroughUtf8)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
    EXPECT_EQ(Windows1252ToUtf8("\x80\xe9\x9f"), "\u20ac\u00e9\u0178");
}

TEST(Windows1252, CharactersItCannotHoldBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToWindows1252("\u4e2d\u6587 \u00e9\u20ac"), "?? \xe9\x80");
    EXPECT_EQ(Utf8ToWindows1252("\xf0\x9f\x98\x80!"), "?!");
    EXPECT_EQ(Utf8ToWindows1252("bad \xff\xc3"), "bad ??");
    EXPECT_EQ(Utf16ToWindows1252(u"\u00e9\u2122\u4e2d"), "\xe9\x99?");
    EXPECT_EQ(Utf16ToWindows1252(std::u16string(u"a") + char16_t(0xD800) + u"b"), "a?b");
    EXPECT_EQ(Utf16ToWindows1252(u"\U0001F600"), "?");
}

TEST(Windows1252, MalformedUtf8BecomesOneQuestionMarkPerStrayByte)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\xc0\x80", "??"},                  // overlong NUL
        {"\xe0\x80\xaf", "???"},             // overlong '/'
        {"\xed\xa0\x80", "???"},             // a surrogate
        {"\xf4\x90\x80\x80", "????"},        // beyond U+10FFFF
        {"ok\xe2\x82", "ok??"},              // cut short at the end
        {"\xe2\x82" "A", "??A"},             // cut short before ASCII
        {"\xc3\xa9\xe2\x82\xac", "\xe9\x80"},  // well formed: e acute, euro sign
    };
    for (const auto& [utf8, expected] : cases)
        EXPECT_EQ(Utf8ToWindows1252(utf8), expected) << testing::PrintToString(utf8);
}
