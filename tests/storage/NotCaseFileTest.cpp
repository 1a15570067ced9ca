// Files that are no case file at all (text, random bytes) are refused as
// such, and no valid case file is: the judgement is made only of a case that
// cannot be computed, so every file that opened before opens as before.
#include "storage/CaseFiles.h"

#include "document/Archive.h"
#include "document/TavrinDoc.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class NotCaseFile : public testing::Test {
protected:
    TempDir dir;
    WorkingDirectory cwd{dir.Path()};

    std::string Write(const std::string& bytes)
    {
        const std::string path = dir.File("file.tvr");
        WriteBytes(path, bytes);
        return path;
    }

    // The message of a refused open, or "opened".
    std::string Open(const std::string& bytes)
    {
        CTavrinDoc document;
        try {
            ReadCaseFile(document, Write(bytes));
        } catch (const CCaseFileError& error) {
            return error.what();
        }
        return "opened";
    }

    std::string NotACaseFile() const { return dir.File("file.tvr") + " is not a Tavra case file."; }
};

// The bytes Tavra writes for a document.
std::string Stored(CTavrinDoc& document)
{
    std::string bytes;
    CArchive archive(bytes);
    document.Serialize(archive);
    archive.Flush();
    return bytes;
}

std::string Stored(CTavrinDoc&& document)
{
    return Stored(document);
}

}  // namespace

// Text of every kind a user may pick by mistake, each long enough to hold a
// case: the refusal says what it is, not which value is off.
TEST_F(NotCaseFile, TextFilesAreNotCaseFiles)
{
    std::string lines;
    for (int i = 0; i < 20; ++i)
        lines += "radius_mm,chord_mm,blade_angle_deg\n12.5,30.1,45.2\n";
    const struct {
        const char* what;
        std::string bytes;
    } texts[] = {
        {"prose", std::string(40, ' ') + "A design tool for small propellers. You give it the air, the aircraft "
                                         "and the propeller; it designs a blade station by station.\n"},
        {"a stations CSV", lines},
        {"a polar", "  XFOIL         Version 6.99\n\n Calculated polar for: NACA 4412\n\n 1 1 Reynolds "
                    "number fixed          Mach number fixed\n\n xtrf =   1.000 (top)        1.000 (bottom)\n"},
        {"a source file", "#include <cstdio>\n\nint main()\n{\n    std::puts(\"hello, world\");\n    return "
                          "0;\n}\n// the end of the file, far beyond the case's 84 bytes of values\n"},
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.what);
        EXPECT_EQ(Open(text.bytes), NotACaseFile());
    }
}

// Random bytes of a case file's length and more: every one that is refused
// as a case that cannot be computed is told it is no case file.
TEST_F(NotCaseFile, RandomBytesAreNotCaseFiles)
{
    std::mt19937 random(20261219);
    int notCase = 0;
    int unexpected = 0;
    for (int i = 0; i < 500; ++i) {
        std::string bytes(85 + random() % 400, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        const std::string message = Open(bytes);
        if (message == NotACaseFile())
            ++notCase;
        else if (message.find("Unexpected file format.") != std::string::npos ||
                 message.find("cannot be opened. Its case name is") != std::string::npos)
            ++unexpected;  // a length prefix beyond the file, as the format defines
        else
            ADD_FAILURE() << message;
    }
    EXPECT_GT(notCase, 100);
    EXPECT_EQ(notCase + unexpected, 500);
}

// Every case file the reader accepts still opens, with its values bit for
// bit: names in each length-prefix form and the 16-bit form, values at the
// dialogs' corners, and values far outside them that can still be computed
// (most inputs finite but absurd; the judgement never sees them).
TEST_F(NotCaseFile, NoValidCaseFileIsRefused)
{
    const struct {
        const char* what;
        std::size_t nameLength;
        void (*edit)(CPropellerCase&);
    } cases[] = {
        {"the default case", 34, [](CPropellerCase&) {}},
        {"an empty name", 0, [](CPropellerCase&) {}},
        {"a name of 254 bytes", 254, [](CPropellerCase&) {}},
        {"a name of 255 bytes", 255, [](CPropellerCase&) {}},
        {"a name of 65533 bytes", 65533, [](CPropellerCase&) {}},
        {"a name of 65534 bytes", 65534, [](CPropellerCase&) {}},
        {"the dialogs' low corner", 5,
         [](CPropellerCase& c) {
             c.m_pressureAltitude = -0.5;
             c.m_relativeHumidity = 0.0;
             c.m_temperature = -45.0;
             c.m_dragArea = 0.000001;
             c.m_engineSpeed = 10.0;
             c.m_airspeed = 1.0;
             c.m_zeroLiftAoa = 0.0;
             c.m_diameter = 0.025;
             c.m_stationSpacing = 0.005;
             c.m_numBlades = 1;
         }},
        {"nine absurd values that still compute", 5,
         [](CPropellerCase& c) {
             c.m_pressureAltitude = 1e300;
             c.m_relativeHumidity = -1e300;
             c.m_temperature = 1e-300;
             c.m_dragArea = 1e200;
             c.m_engineSpeed = 1e-200;
             c.m_airspeed = -1e250;
             c.m_zeroLiftAoa = 1e100;
             c.m_effectiveAoa = -1e-100;
             c.m_numBlades = 25;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTavrinDoc document;
        document.m_caseName = std::string(c.nameLength, 'n');
        c.edit(document.m_case);
        document.m_case.m_anglesInDegrees = false;
        const std::string bytes = Stored(document);
        CTavrinDoc opened;
        ASSERT_NO_THROW(ReadCaseFile(opened, Write(bytes)));
        EXPECT_EQ(Stored(opened), bytes);
    }
    // The 16-bit form: FF, then 0xFFFE (FE FF), the name's own prefix, UTF-16 text.
    const std::string tail = Stored(CTavrinDoc()).substr(35);
    EXPECT_EQ(Open(std::string("\xFF\xFE\xFF\x02R\0x\0", 8) + tail), "opened");
}

// A case file with one or two values gone wrong keeps the reason that names
// them; only most values beyond any physical case make it no case file.
TEST_F(NotCaseFile, CaseFilesWithAFewBadValuesKeepTheirReason)
{
    const auto bytesOf = [](void (*edit)(CPropellerCase&)) {
        CTavrinDoc document;
        edit(document.m_case);
        document.m_case.m_anglesInDegrees = false;
        return Stored(document);
    };
    EXPECT_EQ(Open(bytesOf([](CPropellerCase& c) { c.m_temperature = kNaN; })),
              dir.File("file.tvr") +
                  " holds a case that cannot be computed. The air temperature is nan; it must be a finite number.");
    const std::string fiveBad = Open(bytesOf([](CPropellerCase& c) {
        c.m_temperature = kInf;
        c.m_airspeed = kNaN;
        c.m_dragArea = 1e300;
        c.m_engineSpeed = -1e-300;
        c.m_numBlades = 0;
    }));
    EXPECT_NE(fiveBad.find(" holds a case that cannot be computed. "), std::string::npos) << fiveBad;
    EXPECT_EQ(Open(bytesOf([](CPropellerCase& c) {
                  c.m_temperature = kInf;
                  c.m_airspeed = kNaN;
                  c.m_dragArea = 1e300;
                  c.m_engineSpeed = -1e-300;
                  c.m_numBlades = 0;
                  c.m_stationSpacing = 1e-200;
              })),
              NotACaseFile());
}
