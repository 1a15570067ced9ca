#include "document/Windows1252.h"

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
