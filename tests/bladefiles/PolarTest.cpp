#include "bladefiles/Polar.h"

#include "tests/bladefiles/BladeFileTesting.h"
#include "tests/support/ExpectThrowMessage.h"
#include "text/Refusal.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// XFOIL's own layout (LF, no blank line before the rows, fewer columns).
const std::string kXfoilHead =
    "       XFOIL         Version 6.99\n\n Calculated polar for: NACA 4412\n\n"
    " 1 1 Reynolds number fixed          Mach number fixed\n\n"
    " xtrf =   1.000 (top)        1.000 (bottom)\n"
    " Mach =   0.000     Re =     0.100 e 6     Ncrit =   9.000\n\n"
    "   alpha    CL        CD       CDp       CM     Top_Xtr  Bot_Xtr\n"
    "  ------ -------- --------- --------- -------- -------- --------\n";

std::string WritePolar(const TempDir& dir, const std::string& name, const std::string& content)
{
    const std::string path = dir.File(name);
    WriteBytes(path, content);
    return path;
}

TEST(Polar, XfoilTableReadsItsConditionsAndRows)
{
    TempDir dir;
    const Polar polar = ReadPolar(WritePolar(dir, "p.txt",
                                             kXfoilHead +
                                                 "  -2.000  -0.0350   0.01000   0.00400  -0.1000   0.9000   0.1000\n"
                                                 "   4.500   0.9000   0.01200   0.00500  -0.0900   0.5000   1.0000\n"));
    EXPECT_EQ(polar.reynolds, 100000.0);
    EXPECT_EQ(polar.mach, 0.0);
    EXPECT_EQ(polar.ncrit, 9.0);
    ASSERT_EQ(polar.rows.size(), 2u);
    EXPECT_EQ(polar.rows[1].alphaDeg, 4.5);
    EXPECT_EQ(polar.rows[1].lift, 0.9);
    EXPECT_EQ(polar.rows[1].drag, 0.012);
}

TEST(Polar, RowsOfLaterRunsAreSortedByAngleAndCrlfIsRead)
{
    TempDir dir;
    const std::string crlf =
        " Mach =   0.100     Re =     0.250 e 6     Ncrit =   6.000\r\n\r\n"
        "  alpha     CL        CD\r\n ------- -------- ---------\r\n"
        "   2.0    0.60    0.011\r\n  -1.0    0.25    0.010\r\n   0.5    0.40    0.0105\r\n\r\n\r\n";
    const Polar polar = ReadPolar(WritePolar(dir, "p.txt", crlf));
    EXPECT_EQ(polar.reynolds, 250000.0);
    EXPECT_EQ(polar.mach, 0.1);
    ASSERT_EQ(polar.rows.size(), 3u);
    EXPECT_EQ(polar.rows[0].alphaDeg, -1.0);
    EXPECT_EQ(polar.rows[1].alphaDeg, 0.5);
    EXPECT_EQ(polar.rows[1].drag, 0.0105);
    EXPECT_EQ(polar.rows[2].alphaDeg, 2.0);
}

const std::string kHead = " Mach = 0.000  Re = 0.030 e 6  Ncrit = 6.000\n alpha CL CD\n ----- -- --\n";

class MalformedPolar : public testing::TestWithParam<MalformedFile> {};

TEST_P(MalformedPolar, IsRefusedNamingTheFileTheLineAndTheFault)
{
    const MalformedFile& c = GetParam();
    TempDir dir;
    ExpectBladeFileError([](const std::string& p) { ReadPolar(p); }, WritePolar(dir, "polar.txt", c.content),
                         c.line, c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedPolar,
    testing::Values(
        MalformedFile{"empty", "", 0, "is empty"},
        MalformedFile{"no Re line", " alpha CL CD\n 1 0.1 0.01\n", 0,
                      "is not a polar file: no header line with Mach =, Re = and Ncrit ="},
        MalformedFile{"Re without Mach", " Re = 0.03 e 6  Ncrit = 6\n", 1,
                      "the line with Re = has no Mach = or no Ncrit ="},
        MalformedFile{"Re not a number", " Mach = 0  Re = x e 6  Ncrit = 6\n", 1, "\"x\" is not a number"},
        MalformedFile{"Re zero", " Mach = 0  Re = 0.000 e 6  Ncrit = 6\n", 1,
                      "Reynolds number 0 is not positive"},
        MalformedFile{"Mach of 1", " Mach = 1.0  Re = 0.03 e 6  Ncrit = 6\n", 1,
                      "Mach number 1 is not from 0 to below 1"},
        MalformedFile{"no table header", " Mach = 0  Re = 0.03 e 6  Ncrit = 6\n\n", 0,
                      "has no table header \"alpha CL CD ...\" after the line with Re ="},
        MalformedFile{"header only", kHead, 2, "no rows under the table header"},
        MalformedFile{"row too short", kHead + " 1.0 0.1\n", 4,
                      "expected at least 3 columns (alpha, CL, CD), found 2"},
        MalformedFile{"non-number in a later column", " Mach = 0 Re = 0.03 e 6 Ncrit = 6\n alpha CL CD Cm\n"
                                                      " 1.0 0.1 0.01 -0.1x\n",
                      3, "\"-0.1x\" is not a number"},
        MalformedFile{"negative drag", kHead + " 1.0 0.1 -0.01\n", 4, "drag coefficient -0.01 is negative"},
        MalformedFile{"angle twice", kHead + " 1.0 0.1 0.01\n 2.0 0.2 0.01\n 1.0 0.1 0.01\n", 6,
                      "alpha 1 deg is given twice (lines 4 and 6)"},
        MalformedFile{"rows after the table's end", kHead + " 1.0 0.1 0.01\n\n 2.0 0.2 0.01\n", 6,
                      "text after the table's end (a blank line)"},
        MalformedFile{"row cut short", kHead + " 1.0 0.1 0.01 0.5\n 2.0 0.2 0.\n", 5,
                      "expected 4 columns as in the table's first row (line 4), found 3"},
        MalformedFile{"first row cut short", " Mach = 0 Re = 0.03 e 6 Ncrit = 6\n alpha CL CD CDp\n"
                                             " ------- -------- --------- ---------\n -12.500  -0.3554   0.\n",
                      4, "expected at least 4 columns, one under each run of dashes of the header, found 3"},
        MalformedFile{"one row", kHead + " 1.0 0.1 0.01\n", 4,
                      "a polar needs at least two rows (angles) to interpolate between, found 1"},
        MalformedFile{"Reynolds number overflowing with its exponent", " Mach = 0  Re = 1e305 e 12  Ncrit = 6\n", 1,
                      "Re with its exponent is beyond the range of numbers"},
        MalformedFile{"Reynolds number beyond any propeller's", " Mach = 0  Re = 2 e 9  Ncrit = 6\n", 1,
                      "Reynolds number 2000000000 is above 1000000000, beyond any small propeller's"}),
    FaultName);

TEST(Polars, AreSortedByReynoldsNumberAndMustShareOneMachNumber)
{
    TempDir dir;
    const auto polar = [&](const std::string& name, const std::string& mach, const std::string& re) {
        return WritePolar(dir, name,
                          " Mach = " + mach + "  Re = " + re + " e 6  Ncrit = 6\n alpha CL CD\n 0 0.4 0.01\n 1 0.5 0.01\n");
    };
    const std::string high = polar("high.txt", "0.000", "0.500");
    const std::string low = polar("low.txt", "0.000", "0.030");
    const std::vector<Polar> polars = ReadPolars({high, low});
    ASSERT_EQ(polars.size(), 2u);
    EXPECT_EQ(polars[0].reynolds, 30000.0);
    EXPECT_EQ(polars[0].source, low);
    EXPECT_EQ(polars[1].reynolds, 500000.0);

    const std::string fast = polar("fast.txt", "0.300", "0.100");
    EXPECT_THROW_MSG((ReadPolars({low, fast})), BladeFileError,
                     fast + ": Mach number 0.3 differs from 0 of " + low +
                         "; the polars of one section must share one Mach number");
    const std::string again = polar("again.txt", "0.000", "0.030");
    EXPECT_THROW_MSG((ReadPolars({high, low, again})), BladeFileError,
                     again + ": Reynolds number 30000 is that of " + low + " too");
    EXPECT_THROW(ReadPolars({}), Refusal);
}

}  // namespace
