#include "input/InputFields.h"

#include "propeller/PropellerCase.h"
#include "tests/support/CaseInput.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <set>
#include <string>

namespace {

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

}  // namespace

TEST(InputFields, ElevenFieldsWithTheirRangesAndFactors)
{
    struct Expected {
        const char* option;
        double minimum, maximum, toCase, fromCase;
    };
    const Expected expected[] = {
        {"pressure-altitude", -2, 5, 1, 1},
        {"humidity", 0, 100, 1, 1},
        {"temperature", -45, 40, 1, 1},
        {"drag-area", 0.1, 2000, 0.0001, 10000},
        {"engine-speed", 50, 500, 1, 1},
        {"airspeed", 2, 200, 1, 1},
        {"zero-lift-aoa", -10, 5, 0.017453292519943295, 57.29577951308232},
        {"spacing", 1, 25, 0.001, 1000},
        {"effective-aoa", -5, 25, 0.017453292519943295, 57.29577951308232},
        {"diameter", 50, 500, 0.001, 1000},
        {"blades", 1, 25, 1, 1},
    };
    ASSERT_EQ(InputFields().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const InputFieldInfo& info = InputFields()[i];
        SCOPED_TRACE(info.option);
        EXPECT_EQ(info.option, expected[i].option);
        EXPECT_EQ(info.minimum, expected[i].minimum);
        EXPECT_EQ(info.maximum, expected[i].maximum);
        EXPECT_EQ(info.toCase, expected[i].toCase);
        EXPECT_EQ(info.fromCase, expected[i].fromCase);
        EXPECT_EQ(&FieldInfo(info.field), &info);
        EXPECT_EQ(FindInputField(info.option), &info);
        EXPECT_EQ(info.isCount, info.field == InputField::NumBlades);
    }
    EXPECT_EQ(FindInputField("name"), nullptr);
    EXPECT_EQ(FindInputField("--diameter"), nullptr);
}

TEST(InputFields, DefaultCaseAsTheDialogsShowIt)
{
    const CPropellerCase c;
    const std::pair<InputField, const char*> shown[] = {
        {InputField::Temperature, "16"},  {InputField::PressureAltitude, "1"},
        {InputField::RelativeHumidity, "50"}, {InputField::Airspeed, "50"},
        {InputField::EngineSpeed, "400"}, {InputField::DragArea, "30"},
        {InputField::NumBlades, "2"},     {InputField::EffectiveAoa, "7"},
        {InputField::ZeroLiftAoa, "-5"},  {InputField::StationSpacing, "5"},
        {InputField::Diameter, "170"},
    };
    for (const auto& [field, text] : shown)
        EXPECT_EQ(EntryText(c, FieldInfo(field)), text) << FieldInfo(field).option;
}

// OK without a change: each shown text is read back and written; on the
// default case every input keeps its exact bits, the angles' radians too.
TEST(InputFields, ConfirmingTheDefaultCaseChangesNoBit)
{
    const CPropellerCase original;
    CPropellerCase edited;
    for (const InputFieldInfo& info : InputFields()) {
        const FieldResult<double> read = ReadInputField(info, EntryText(edited, info));
        ASSERT_TRUE(read) << info.option << ": " << read.message;
        WriteEntryValue(edited, info, *read.value);
    }
    edited.Compute();
    for (const InputFieldInfo& info : InputFields())
        EXPECT_EQ(Bits(CaseInput(edited, info.field)), Bits(CaseInput(original, info.field)))
            << info.option;
}

TEST(InputFields, FifteenDigitsChangeAnAngleFromAFileInItsLastDigits)
{
    CPropellerCase c;
    c.m_effectiveAoa = 0.1;
    const InputFieldInfo& info = FieldInfo(InputField::EffectiveAoa);
    EXPECT_EQ(EntryText(c, info), "5.72957795130823");
    WriteEntryValue(c, info, *ReadInputField(info, EntryText(c, info)).value);
    EXPECT_NE(c.m_effectiveAoa, 0.1);
    EXPECT_EQ(c.m_effectiveAoa, 5.72957795130823 * 0.017453292519943295);
}

TEST(InputFields, WritesInTheCaseUnitsByMultiplication)
{
    CPropellerCase c;
    WriteEntryValue(c, FieldInfo(InputField::Diameter), 210.0);
    WriteEntryValue(c, FieldInfo(InputField::StationSpacing), 3.0);
    WriteEntryValue(c, FieldInfo(InputField::DragArea), 0.1);
    WriteEntryValue(c, FieldInfo(InputField::Temperature), -45.0);
    WriteEntryValue(c, FieldInfo(InputField::NumBlades), 25.0);
    EXPECT_EQ(c.m_diameter, 210.0 * 0.001);
    EXPECT_EQ(c.m_stationSpacing, 3.0 * 0.001);
    EXPECT_EQ(c.m_dragArea, 0.1 * 0.0001);
    EXPECT_EQ(c.m_temperature, -45.0);
    EXPECT_EQ(c.m_numBlades, 25u);
    EXPECT_THROW(WriteEntryValue(c, FieldInfo(InputField::NumBlades), 2.5), std::logic_error);
    EXPECT_THROW(WriteEntryValue(c, FieldInfo(InputField::NumBlades), -1.0), std::logic_error);
    EXPECT_EQ(c.m_numBlades, 25u);
}

// Both roads to radians give the same bits: the dialog's (degrees with the
// flag set, converted by the next Compute) and a direct write into a case
// whose angles are already radians.
TEST(InputFields, AnglesReachTheSameRadiansWithOrWithoutThePendingFlag)
{
    for (const double degrees : {-10.0, -5.0, 0.3, 7.0, 12.345678901234, 25.0}) {
        SCOPED_TRACE(degrees);
        CPropellerCase direct;
        WriteEntryValue(direct, FieldInfo(InputField::EffectiveAoa), degrees);
        WriteEntryValue(direct, FieldInfo(InputField::ZeroLiftAoa), -degrees);
        EXPECT_FALSE(direct.m_anglesInDegrees);

        CPropellerCase pending;
        pending.m_anglesInDegrees = true;
        pending.m_effectiveAoa = 7.0;
        pending.m_zeroLiftAoa = -5.0;
        EXPECT_EQ(EntryText(pending, FieldInfo(InputField::EffectiveAoa)), "7");
        WriteEntryValue(pending, FieldInfo(InputField::EffectiveAoa), degrees);
        WriteEntryValue(pending, FieldInfo(InputField::ZeroLiftAoa), -degrees);
        EXPECT_EQ(pending.m_effectiveAoa, degrees);
        pending.Compute();

        EXPECT_EQ(Bits(direct.m_effectiveAoa), Bits(pending.m_effectiveAoa));
        EXPECT_EQ(Bits(direct.m_zeroLiftAoa), Bits(pending.m_zeroLiftAoa));
    }
}

TEST(WhyNotComputableEntry, RefusesMoreThanAHundredStations)
{
    EXPECT_EQ(WhyNotComputableEntry(170.0, 5.0), std::nullopt);
    EXPECT_EQ(WhyNotComputableEntry(210.0, 1.0), std::nullopt);
    EXPECT_EQ(WhyNotComputableEntry(50.0, 25.0), std::nullopt);
    EXPECT_EQ(WhyNotComputableEntry(212.0, 1.0).value_or(""),
              "A diameter of 212 mm at a station spacing of 1 mm needs 101 blade stations; "
              "at most 100 are possible.");
    EXPECT_EQ(WhyNotComputableEntry(500.0, 1.0).value_or(""),
              "A diameter of 500 mm at a station spacing of 1 mm needs 245 blade stations; "
              "at most 100 are possible.");
}

// Each field's tooltip says what it is, its unit and its range, in the
// words and bounds the rules use.
TEST(FieldToolTip, GivesMeaningUnitAndRange)
{
    EXPECT_EQ(FieldToolTip(FieldInfo(InputField::Airspeed)),
              "The aircraft's airspeed at the design point, in m/s, from 2 to 200.");
    EXPECT_EQ(FieldToolTip(FieldInfo(InputField::StationSpacing)),
              "The distance between the blade stations of the report, from the hub to the tip, in mm, from 1 "
              "to 25.");
    EXPECT_EQ(FieldToolTip(FieldInfo(InputField::NumBlades)), "The number of blades, a whole number from 1 to 25.");
    for (const InputFieldInfo& info : InputFields()) {
        SCOPED_TRACE(info.label);
        const std::string tip = FieldToolTip(info);
        EXPECT_FALSE(info.meaning.empty());
        EXPECT_NE(tip.find(" from " + FormatDoubleField(info.minimum) + " to " + FormatDoubleField(info.maximum) + "."),
                  std::string::npos)
            << tip;
        if (!info.isCount) {
            EXPECT_NE(tip.find(", in " + std::string(info.unit) + ","), std::string::npos) << tip;
        }
    }
}
