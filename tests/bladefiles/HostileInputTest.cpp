#include "bladefiles/BladeGeometry.h"
#include "bladefiles/MeasuredPerformance.h"
#include "bladefiles/Polar.h"

#include "tests/bladefiles/BladeFileTesting.h"

#include <gtest/gtest.h>

#include <functional>

// Text a reader must refuse with a clear message, or read as meant, whatever
// its numbers and lines hold.

namespace {

enum class Reader { geometry, polar, run, staticFile };

struct HostileInput {
    const char* fault;
    Reader reader;
    std::string content;
    std::size_t line;     // of the expected error
    std::string problem;  // empty: the file reads
};

void PrintTo(const HostileInput& c, std::ostream* out) { *out << c.fault; }

void Read(Reader reader, const std::string& path)
{
    switch (reader) {
    case Reader::geometry: ReadBladeGeometry(path, 0.254); break;
    case Reader::polar: ReadPolar(path); break;
    case Reader::run: ReadMeasuredRun(path); break;
    case Reader::staticFile: ReadMeasuredStatic(path); break;
    }
}

class HostileText : public testing::TestWithParam<HostileInput> {};

TEST_P(HostileText, IsRefusedWithItsLineOrReadAsMeant)
{
    const HostileInput& c = GetParam();
    TempDir dir;
    const std::string path = dir.File("hostile_4011.txt");
    WriteBytes(path, c.content);
    if (c.problem.empty())
        EXPECT_NO_THROW(Read(c.reader, path));
    else
        ExpectBladeFileError([&](const std::string& p) { Read(c.reader, p); }, path, c.line, c.problem);
}

const std::string kUiuc = "r/R c/R beta\n0.2 0.1 30\n";
const std::string kPolar = " Mach = 0  Re = 0.1 e 6  Ncrit = 9\n alpha CL CD\n";
const std::string kRun = "J CT CP eta\n";
const std::string kStatic = "RPM CT CP\n";
using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileText,
    testing::Values(
        HostileInput{"huge number", Reader::geometry, kUiuc + "0.5 0.1 1e400\n", 3,
                     "\"1e400\" is out of the range of numbers"},
        HostileInput{"huge number with junk", Reader::geometry, kUiuc + "0.5 0.1 1e400x\n", 3,
                     "\"1e400x\" is not a number"},
        HostileInput{"number below the smallest double", Reader::run, kRun + "0.1 1e-400 0.05 0.2\n", 2,
                     "\"1e-400\" is out of the range of numbers"},
        HostileInput{"nan", Reader::geometry, kUiuc + "0.5 nan 20\n", 3, "\"nan\" is not a finite number"},
        HostileInput{"NaN with a payload", Reader::polar, kPolar + " 1 nan(1) 0.01\n", 3,
                     "\"nan(1)\" is not a finite number"},
        HostileInput{"inf", Reader::staticFile, kStatic + "2000 inf 0.05\n", 2, "\"inf\" is not a finite number"},
        HostileInput{"-infinity", Reader::run, kRun + "-infinity 0.1 0.05 0.2\n", 2,
                     "\"-infinity\" is not a finite number"},
        HostileInput{"hexadecimal", Reader::geometry, kUiuc + "0x1p-1 0.1 20\n", 3, "\"0x1p-1\" is not a number"},
        HostileInput{"dangling exponent", Reader::geometry, kUiuc + "0.5 0.1 2e\n", 3, "\"2e\" is not a number"},
        HostileInput{"two signs", Reader::geometry, kUiuc + "+-0.5 0.1 20\n", 3, "\"+-0.5\" is not a number"},
        HostileInput{"a control byte is shown escaped", Reader::geometry, kUiuc + "0.5\x01 0.1 20\n", 3,
                     "\"0.5\\x01\" is not a number"},
        HostileInput{"a NUL byte", Reader::geometry, kUiuc + "0.5\0 0.1 20\n"s, 3, "\"0.5\\x00\" is not a number"},
        HostileInput{"a long junk field is cut short", Reader::geometry,
                     kUiuc + std::string(100000, '7') + "x 0.1 20\n", 3,
                     "\"7777777777777777777777777777777777777777...\" is not a number"},
        HostileInput{"trailing junk line", Reader::geometry, kUiuc + "0.5 0.1 20\nend\n", 4,
                     "expected 3 columns (r/R c/R beta), found 1"},
        HostileInput{"alpha beyond 180 deg", Reader::polar, kPolar + " 1e300 0.1 0.01\n", 3,
                     "alpha 1e+300 deg is not between -180 and 180 deg"},
        HostileInput{"Reynolds exponent not whole", Reader::polar, " Mach = 0 Re = 0.1 e 6.5 Ncrit = 9\n", 1,
                     "the exponent of Re is not a whole number from -12 to 12"},
        HostileInput{"Reynolds exponent huge", Reader::polar, " Mach = 0 Re = 0.1 e 400 Ncrit = 9\n", 1,
                     "the exponent of Re is not a whole number from -12 to 12"},
        HostileInput{"static engine speed negative", Reader::staticFile, kStatic + "-2000 0.1 0.05\n", 2,
                     "engine speed -2000 rpm is not positive"},
        HostileInput{"only a header", Reader::staticFile, kStatic + " \t \n", 1,
                     "no rows under the header \"RPM CT CP\""},
        HostileInput{"only blank lines", Reader::geometry, "\n\r\n \t\n", 0,
                     "is not a blade geometry file: it has no UIUC header \"r/R c/R beta\", no CSV header with "
                     "radius_mm,chord_mm,blade_angle_deg and no .PE0 table of STATION, CHORD and TWIST"},
        // Read as meant:
        HostileInput{"blank and whitespace lines between rows", Reader::geometry,
                     "\n\nr/R c/R beta\n\n0.2 0.1 30\n \t \n0.5 0.1 20\n\n", 0, ""},
        HostileInput{"a byte order mark before a CSV header", Reader::geometry,
                     "\xEF\xBB\xBFradius_mm,chord_mm,blade_angle_deg\r\n20,10,30\r\n60,8,15\r\n", 0, ""},
        HostileInput{"a leading plus", Reader::run, kRun + "+0.1 +0.1 0.05 0.2\n", 0, ""},
        HostileInput{"no line end on the last row", Reader::polar, kPolar + " 0 0.0 0.01\n 1 0.1 0.01", 0, ""},
        HostileInput{"Reynolds number written whole", Reader::polar,
                     " Mach = 0  Re = 100000  Ncrit = 9\n alpha CL CD\n 0 0.1 0.01\n 1 0.2 0.01\n", 0, ""}),
    [](const testing::TestParamInfo<HostileInput>& param) {
        std::string name;
        for (const char c : std::string(param.param.fault))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
