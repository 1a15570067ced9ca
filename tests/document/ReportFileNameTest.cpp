#include "document/ReportFileName.h"

#include <gtest/gtest.h>

TEST(ReportFileName, PrefixIsTheFirstSixteenBytes)
{
    EXPECT_EQ(ReportNamePrefix("Default Prop Case - An F2C Example"), "Default Prop Cas");
    EXPECT_EQ(ReportNamePrefix("F2C"), "F2C");
    EXPECT_EQ(ReportNamePrefix(""), "");
    EXPECT_EQ(ReportNamePrefix("exactly16bytes!!"), "exactly16bytes!!");
    EXPECT_EQ(ReportNamePrefix("\xe9t\xe9 \xe9t\xe9 \xe9t\xe9 \xe9t\xe9"), "\xe9t\xe9 \xe9t\xe9 \xe9t\xe9 \xe9t\xe9");
}

TEST(ReportFileName, CounterInUpperCaseHexWithAtLeastTwoDigits)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "F2C01.txt"}, {10, "F2C0A.txt"}, {11, "F2C0B.txt"}, {255, "F2CFF.txt"}, {256, "F2C100.txt"}};
    for (const auto& [counter, expected] : cases)
        EXPECT_EQ(ReportFileName("F2C", counter), expected);
    EXPECT_EQ(ReportFileName("", 1), "01.txt");
    EXPECT_EQ(ReportFileName("Default Prop Cas", 2), "Default Prop Cas02.txt");
}

TEST(ReportFileName, NeverLeavesTheWorkingDirectoryNorHidesTheFile)
{
    const std::pair<const char*, const char*> cases[] = {
        {"../../etc/passwd", "_._.._etc_passwd01.txt"},
        {"C:\\Windows", "C__Windows01.txt"},
        {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g01.txt"},
        {"tab\there\nline", "tab_here_line01.txt"},
        {".", "_01.txt"},
        {"..", "__01.txt"},
        {"...", "_..01.txt"},
        {".hidden case", "_hidden case01.txt"},  // never a hidden file
        {"a.b", "a.b01.txt"},
        {"Prop (v2), 7.5 deg; #3 & co.", "Prop (v2), 7.5 d01.txt"},
    };
    for (const auto& [prefix, expected] : cases) {
        const std::string name = ReportFileName(ReportNamePrefix(prefix), 1);
        EXPECT_EQ(name, expected) << prefix;
        EXPECT_EQ(name.find('/'), std::string::npos);
    }
}
