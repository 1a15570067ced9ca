#include "document/Archive.h"

#include "document/TavrinDoc.h"
#include "io/FileException.h"
#include "tests/support/ExpectThrowMessage.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

std::string Store(CTavrinDoc& doc)
{
    std::string bytes;
    CArchive archive(bytes);
    doc.Serialize(archive);
    archive.Flush();
    return bytes;
}

void Load(CTavrinDoc& doc, std::string_view bytes)
{
    CArchive archive(bytes);
    doc.Serialize(archive);
}

std::string LittleEndian(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::string bytes;
    for (int i = 0; i < 8; ++i)
        bytes += static_cast<char>(bits >> (8 * i));
    return bytes;
}

// The eleven inputs of a case as a file holds them, after the name.
std::string DefaultCaseValues()
{
    std::string bytes;
    for (double v : {1.0, 50.0, 16.0, 0.003, 400.0, 50.0, -0.08726646259971647, 0.005,
                     0.12217304763960307, 0.17})
        bytes += LittleEndian(v);
    return bytes + std::string("\x02\x00\x00\x00", 4);
}

std::string NamePrefix(CTavrinDoc& doc)
{
    const std::string bytes = Store(doc);
    return bytes.substr(0, bytes.size() - 84 - doc.m_caseName.size());
}

}  // namespace

TEST(CaseArchive, DefaultCaseIsTheKnown119Bytes)
{
    CTavrinDoc doc;
    const std::string bytes = Store(doc);
    ASSERT_EQ(bytes.size(), 119u);
    EXPECT_EQ(bytes, "\x22" "Default Prop Case - An F2C Example" + DefaultCaseValues());
    EXPECT_EQ(bytes.substr(35, 8), std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8));
    EXPECT_EQ(bytes.substr(35 + 24, 8), "\xFA\x7E\x6A\xBC\x74\x93\x68\x3F");
}

TEST(CaseArchive, NameLengthPrefixTakesOneThreeOrSevenBytes)
{
    const std::pair<std::size_t, std::string> cases[] = {
        {0, std::string("\x00", 1)},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {65533, "\xFF\xFD\xFF"},
        {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
        {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
    };
    CTavrinDoc doc;
    for (const auto& [length, prefix] : cases) {
        SCOPED_TRACE(length);
        doc.m_caseName.assign(length, 'n');
        EXPECT_EQ(NamePrefix(doc), prefix);
        EXPECT_EQ(Store(doc).size(), prefix.size() + length + 84);

        CTavrinDoc loaded;
        Load(loaded, Store(doc));
        EXPECT_EQ(loaded.m_caseName, doc.m_caseName);
    }
}

TEST(CaseArchive, StoreLoadStoreIsIdenticalBitForBit)
{
    CTavrinDoc original;
    original.m_caseName = "Caf\xe9 racer \x80";  // Windows-1252 bytes pass unchanged
    original.m_case.m_diameter = 0.1234567890123;
    original.m_case.m_airspeed = 0.1 + 0.2;
    original.m_case.m_engineSpeed = 333.3333333333333;
    original.m_case.m_numBlades = 3;
    original.m_case.m_relativeHumidity = 150.0;  // beyond the dialog's range, yet kept as it is
    original.Recompute();
    const std::string first = Store(original);

    CTavrinDoc loaded;
    Load(loaded, first);
    EXPECT_EQ(Store(loaded), first);
    EXPECT_EQ(loaded.m_caseName, original.m_caseName);
    EXPECT_EQ(loaded.m_case.m_airspeed, original.m_case.m_airspeed);
    EXPECT_EQ(loaded.m_case.m_idealEfficiency, original.m_case.m_idealEfficiency);
    EXPECT_EQ(loaded.m_case.m_numStations, original.m_case.m_numStations);
    EXPECT_EQ(loaded.m_stations[5].m_pitch, original.m_stations[5].m_pitch);
    EXPECT_EQ(loaded.m_case.m_relativeHumidity, 150.0);
}

TEST(CaseArchive, LoadedAnglesAreRadiansAndAreNotConvertedAgain)
{
    CTavrinDoc written;
    CTavrinDoc loaded;
    loaded.m_case.m_anglesInDegrees = true;  // as the propeller dialog leaves it
    Load(loaded, Store(written));
    EXPECT_FALSE(loaded.m_case.m_anglesInDegrees);
    EXPECT_EQ(loaded.m_case.m_zeroLiftAoa, -0.08726646259971647);
    EXPECT_EQ(loaded.m_case.m_effectiveAoa, 0.12217304763960307);
    EXPECT_EQ(loaded.m_reportCounter, 1);
}

TEST(CaseArchive, BytesAfterTheBladeCountAreIgnored)
{
    CTavrinDoc doc;
    const std::string bytes = Store(doc);
    CTavrinDoc loaded;
    Load(loaded, bytes + "trailing garbage");
    EXPECT_EQ(Store(loaded), bytes);
}

TEST(CaseArchive, SixteenBitNameIsReadAndConvertedToWindows1252)
{
    // FF, then the 16-bit marker FFFE (little-endian: FE FF), then the
    // character count in its own prefix, then UTF-16LE text: "Caf\u00e9 \u20ac \u4e2d".
    const std::string utf16("C\0a\0f\0\xe9\0 \0\xac\x20 \0\x2d\x4e", 16);
    const std::string bytes = std::string("\xFF\xFE\xFF\x08", 4) + utf16 + DefaultCaseValues();
    CTavrinDoc loaded;
    Load(loaded, bytes);
    EXPECT_EQ(loaded.m_caseName, "Caf\xe9 \x80 ?");
    EXPECT_EQ(loaded.m_case.m_diameter, 0.17);
}

TEST(CaseArchive, ShortOrHostileFilesAreAnUnexpectedFormat)
{
    CTavrinDoc doc;
    const std::string full = Store(doc);
    const std::string cases[] = {
        full.substr(0, 100),                                     // part of the numbers
        full.substr(0, 1),                                       // prefix only
        full.substr(0, 20),                                      // inside the name
        full.substr(0, 118),                                     // one byte short
        std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7) + full,  // claims 4 GiB
        std::string("\xFF\xFF", 2),                              // inside a 16-bit prefix
        std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 9),  // 16-bit name of 4 Gi characters
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        CTavrinDoc target;
        target.m_caseName = "kept";
        EXPECT_THROW_MSG(Load(target, bytes), CArchiveException, "Unexpected file format.");
        EXPECT_EQ(target.m_caseName, "kept") << "nothing of a partly read file survives";
        EXPECT_EQ(target.m_case.m_diameter, 0.17);
    }
}

TEST(CaseArchive, CaseThatCannotBeComputedIsRefusedWithItsReason)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double diameter;
        double spacing;
        const char* reason;
    } cases[] = {
        {0.17, 0.0, "The station spacing of 0 mm is too small; it must be at least 0.001 mm."},
        {0.17, nan, "The station spacing is not a finite number."},
        {0.008, 0.005, "The diameter of 8 mm is too small; it must be more than 10 mm."},
        {0.212, 0.001,
         "A diameter of 212 mm at a station spacing of 1 mm needs 101 blade stations; at most "
         "100 are possible."},
    };
    for (const auto& k : cases) {
        CTavrinDoc source;
        source.m_case.m_diameter = k.diameter;
        source.m_case.m_stationSpacing = k.spacing;
        const std::string bytes = Store(source);
        CTavrinDoc target;
        EXPECT_THROW_MSG(Load(target, bytes), CCaseRefusedException, k.reason);
        EXPECT_EQ(target.m_case.m_diameter, 0.17);
    }
}

// Finite values outside the dialogs' ranges are read as they are; values
// that are not numbers at all, and blade counts outside 1 to 25, are refused
// with the input and its value.
TEST(CaseArchive, OtherFiniteValuesAreReadUncheckedTheRestRefused)
{
    CTavrinDoc source;
    source.m_case.m_numBlades = 25;
    source.m_case.m_airspeed = 1e300;
    source.m_case.m_temperature = -1e300;
    source.m_case.m_engineSpeed = 0.0;
    CTavrinDoc loaded;
    Load(loaded, Store(source));
    EXPECT_EQ(loaded.m_case.m_numBlades, 25u);
    EXPECT_EQ(loaded.m_case.m_airspeed, 1e300);
    EXPECT_EQ(loaded.m_case.m_temperature, -1e300);
    EXPECT_LE(loaded.ValidStationCount(), kMaxStations);

    const std::pair<void (*)(CPropellerCase&), const char*> refused[] = {
        {[](CPropellerCase& c) { c.m_numBlades = 0; }, "The number of blades is 0; it must be from 1 to 25."},
        {[](CPropellerCase& c) { c.m_numBlades = 26; }, "The number of blades is 26; it must be from 1 to 25."},
        {[](CPropellerCase& c) { c.m_numBlades = 0xFFFFFFFF; },
         "The number of blades is 4294967295; it must be from 1 to 25."},
        {[](CPropellerCase& c) { c.m_airspeed = std::numeric_limits<double>::infinity(); },
         "The airspeed is inf; it must be a finite number."},
        {[](CPropellerCase& c) { c.m_relativeHumidity = std::numeric_limits<double>::quiet_NaN(); },
         "The relative humidity is nan; it must be a finite number."},
    };
    for (const auto& [edit, reason] : refused) {
        CTavrinDoc hostile;
        edit(hostile.m_case);
        CTavrinDoc target;
        try {
            Load(target, Store(hostile));
            ADD_FAILURE() << "opened: " << reason;
        } catch (const CCaseRefusedException& error) {
            EXPECT_STREQ(error.what(), reason);
        }
        EXPECT_EQ(target.m_case.m_numBlades, 2u) << "the document is as it was";
    }
}
