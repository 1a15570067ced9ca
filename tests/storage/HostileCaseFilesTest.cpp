// Hostile case files through the real open road (ReadCaseFile): none
// crashes, hangs or writes out of bounds (the sanitize build watches); each
// is refused with a clear message, or opens with its values read unchecked.
#include "storage/CaseFiles.h"

#include "document/TavrinDoc.h"
#include "report/ComposeReport.h"
#include "report/ReportText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The eleven inputs in the file's order, the default case's values.
struct Values {
    double pressureAltitude = 1.0;
    double relativeHumidity = 50.0;
    double temperature = 16.0;
    double dragArea = 0.003;
    double engineSpeed = 400.0;
    double airspeed = 50.0;
    double zeroLiftAoa = -0.08726646259971647;
    double stationSpacing = 0.005;
    double effectiveAoa = 0.12217304763960307;
    double diameter = 0.17;
    std::uint32_t numBlades = 2;
};

template <typename T> std::string LittleEndian(T value)
{
    std::string bytes;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Encoded(const Values& v)
{
    std::string bytes;
    for (double value : {v.pressureAltitude, v.relativeHumidity, v.temperature, v.dragArea,
                         v.engineSpeed, v.airspeed, v.zeroLiftAoa, v.stationSpacing,
                         v.effectiveAoa, v.diameter})
        bytes += LittleEndian(std::bit_cast<std::uint64_t>(value));
    return bytes + LittleEndian(v.numBlades);
}

std::string ShortName(const std::string& name)
{
    return static_cast<char>(name.size()) + name;
}

std::string CaseFile(const Values& values)
{
    return ShortName("hostile") + Encoded(values);
}

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

class HostileCaseFiles : public testing::Test {
protected:
    TempDir dir;
    WorkingDirectory cwd{dir.Path()};

    std::string Write(const std::string& bytes)
    {
        const std::string path = dir.File("hostile.tvr");
        WriteBytes(path, bytes);
        return path;
    }

    // The message of an open that must fail; the document must stay as it was.
    std::string OpenFailure(const std::string& bytes)
    {
        const std::string path = Write(bytes);
        CTavrinDoc document;
        document.m_caseName = "untouched";
        try {
            ReadCaseFile(document, path);
        } catch (const CCaseFileError& error) {
            EXPECT_EQ(document.m_caseName, "untouched");
            EXPECT_EQ(document.m_case.m_diameter, 0.17);
            EXPECT_EQ(document.GetPathName(), "");
            return error.what();
        }
        ADD_FAILURE() << "opened";
        return "opened";
    }

    std::string Refusal(const std::string& reason) const
    {
        return dir.File("hostile.tvr") + " holds a case that cannot be computed. " + reason;
    }
};

}  // namespace

TEST_F(HostileCaseFiles, LengthsBeyondTheFileAreAnUnexpectedFormat)
{
    const std::string values = Encoded(Values{});
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"length prefix 0xFFFFFFFF", std::string(7, '\xFF') + values},
        {"16-bit name of 0xFFFFFFFF characters", "\xFF\xFE\xFF" + std::string(7, '\xFF') + values},
        {"16-bit name of 0x7FFFFFFF characters",
         std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 10) + values},
        {"the 16-bit mark over and over, to the end", [] {
             std::string marks;
             for (int i = 0; i < 100000; ++i)
                 marks += "\xFF\xFE\xFF";
             return marks;
         }()},
        {"a name one byte longer than the rest of the file",
         LittleEndian(std::uint8_t{85}) + values},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(OpenFailure(k.bytes), "Unexpected file format.");
    }
}

TEST_F(HostileCaseFiles, CasesThatCannotBeComputedAreRefusedWithTheReason)
{
    const auto with = [](auto change) {
        Values v;
        change(v);
        return v;
    };
    const struct {
        const char* what;
        Values values;
        std::string reason;
    } cases[] = {
        {"NaN diameter", with([](Values& v) { v.diameter = kNaN; }),
         "The diameter is not a finite number."},
        {"infinite diameter", with([](Values& v) { v.diameter = kInf; }),
         "The diameter is not a finite number."},
        {"diameter of exactly 10 mm", with([](Values& v) { v.diameter = 0.01; }),
         "The diameter of 10 mm is too small; it must be more than 10 mm."},
        {"negative diameter", with([](Values& v) { v.diameter = -0.17; }),
         "The diameter of -170 mm is too small; it must be more than 10 mm."},
        {"zero spacing", with([](Values& v) { v.stationSpacing = 0.0; }),
         "The station spacing of 0 mm is too small; it must be at least 0.001 mm."},
        {"negative spacing", with([](Values& v) { v.stationSpacing = -0.005; }),
         "The station spacing of -5 mm is too small; it must be at least 0.001 mm."},
        {"NaN spacing", with([](Values& v) { v.stationSpacing = kNaN; }),
         "The station spacing is not a finite number."},
        {"infinite spacing", with([](Values& v) { v.stationSpacing = -kInf; }),
         "The station spacing is not a finite number."},
        {"101 stations", with([](Values& v) { v.diameter = 1.015; }),
         "A diameter of 1015 mm at a station spacing of 5 mm needs 101 blade stations; at most "
         "100 are possible."},
        {"a million stations", with([](Values& v) { v.diameter = 10000.0; }),
         "A diameter of 1e+07 mm at a station spacing of 5 mm needs 999999 blade stations; at "
         "most 100 are possible."},
        {"zero blades", with([](Values& v) { v.numBlades = 0; }),
         "The number of blades is 0; it must be from 1 to 25."},
        {"4294967295 blades", with([](Values& v) { v.numBlades = 0xFFFFFFFF; }),
         "The number of blades is 4294967295; it must be from 1 to 25."},
        {"NaN pressure altitude", with([](Values& v) { v.pressureAltitude = kNaN; }),
         "The pressure altitude is nan; it must be a finite number."},
        {"infinite humidity", with([](Values& v) { v.relativeHumidity = kInf; }),
         "The relative humidity is inf; it must be a finite number."},
        {"temperature of minus infinity", with([](Values& v) { v.temperature = -kInf; }),
         "The air temperature is -inf; it must be a finite number."},
        {"NaN drag area", with([](Values& v) { v.dragArea = kNaN; }),
         "The drag area is nan; it must be a finite number."},
        {"infinite airspeed", with([](Values& v) { v.airspeed = kInf; }),
         "The airspeed is inf; it must be a finite number."},
        {"NaN engine speed", with([](Values& v) { v.engineSpeed = -kNaN; }),
         "The engine speed is -nan; it must be a finite number."},
        {"NaN angles", with([](Values& v) { v.zeroLiftAoa = v.effectiveAoa = kNaN; }),
         "The zero-lift angle of attack is nan; it must be a finite number."},
        {"NaN effective angle", with([](Values& v) { v.effectiveAoa = kNaN; }),
         "The angle of attack above zero lift is nan; it must be a finite number."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(OpenFailure(CaseFile(k.values)), Refusal(k.reason));
    }
}

// Finite values, however far outside the dialogs' ranges, open as they are:
// read bit for bit, computed, reported, and saved again byte for byte.
TEST_F(HostileCaseFiles, OtherValuesOpenUncheckedAndSaveAgainUnchanged)
{
    const auto with = [](auto change) {
        Values v;
        change(v);
        return v;
    };
    const struct {
        const char* what;
        Values values;
        std::size_t stations = 16;  // the default diameter and spacing
    } cases[] = {
        {"25 blades", with([](Values& v) { v.numBlades = 25; })},
        {"one blade", with([](Values& v) { v.numBlades = 1; })},
        {"engine stopped", with([](Values& v) { v.engineSpeed = 0.0; })},
        {"negative humidity and drag", with([](Values& v) {
             v.relativeHumidity = -50.0;
             v.dragArea = -0.003;
         })},
        {"huge angles", with([](Values& v) { v.zeroLiftAoa = v.effectiveAoa = 1e10; })},
        {"huge and tiny values", with([](Values& v) {
             v.pressureAltitude = 1e308;
             v.dragArea = 4.9e-324;
             v.engineSpeed = -1e300;
         })},
        {"exactly 100 stations", with([](Values& v) { v.diameter = 1.005; }), 100},
        {"just over 10 mm", with([](Values& v) { v.diameter = 0.010000000000000002; }), 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string bytes = CaseFile(k.values);
        CTavrinDoc document;
        ReadCaseFile(document, Write(bytes));
        const CPropellerCase& c = document.m_case;
        EXPECT_TRUE(SameBits(c.m_pressureAltitude, k.values.pressureAltitude));
        EXPECT_TRUE(SameBits(c.m_dragArea, k.values.dragArea));
        EXPECT_TRUE(SameBits(c.m_zeroLiftAoa, k.values.zeroLiftAoa));
        EXPECT_TRUE(SameBits(c.m_diameter, k.values.diameter));
        EXPECT_EQ(c.m_numBlades, k.values.numBlades);
        EXPECT_EQ(document.ValidStationCount(), k.stations);
        EXPECT_EQ(ComposeReport(document).size(), kReportFixedLineCount + document.ValidStationCount());

        SaveCaseFile(document, dir.File("again.tvr"));
        EXPECT_EQ(ReadBytes(dir.File("again.tvr")), bytes);
    }
}

TEST_F(HostileCaseFiles, NameOf70000BytesOpensWhole)
{
    std::string name(70000, 'n');
    name.replace(0, 6, "Racer ");
    name.back() = 'Z';
    const std::string bytes = "\xFF\xFF\xFF" + LittleEndian(std::uint32_t{70000}) + name + Encoded(Values{});
    CTavrinDoc document;
    ReadCaseFile(document, Write(bytes));
    EXPECT_EQ(document.m_caseName, name);
    EXPECT_EQ(document.m_reportFileName, "Racer nnnnnnnnnn01.txt") << "the first 16 bytes";
    EXPECT_EQ(ComposeReport(document)[3].text, name);

    SaveCaseFile(document, dir.File("again.tvr"));
    EXPECT_EQ(ReadBytes(dir.File("again.tvr")), bytes);
    EXPECT_NE(ReadBytes(dir.File("Racer nnnnnnnnnn01.txt")).find("\n" + name + "\n\n"), std::string::npos)
        << "the report has the whole name on a line of its own";
}

TEST_F(HostileCaseFiles, SixteenBitNameOf70000CharactersOpensConverted)
{
    std::string units;
    for (int i = 0; i < 70000; ++i)
        units += i % 2 == 0 ? std::string("\xAC\x20", 2) : std::string("\x3A\xD8", 2);  // euro, lone surrogate
    const std::string bytes =
        "\xFF\xFE\xFF\xFF\xFF\xFF" + LittleEndian(std::uint32_t{70000}) + units + Encoded(Values{});
    CTavrinDoc document;
    ReadCaseFile(document, Write(bytes));
    ASSERT_EQ(document.m_caseName.size(), 70000u);
    EXPECT_EQ(document.m_caseName.substr(0, 4), "\x80?\x80?");
}
