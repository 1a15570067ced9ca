#include "drive/DriveFile.h"

#include "tests/drive/DriveTesting.h"
#include "tests/support/ExpectThrowMessage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

namespace {

bool SameDrive(const Drive& a, const Drive& b)
{
    return DriveFileText(a) == DriveFileText(b);
}

TEST(DriveFile, EveryFieldRoundTripsBitForBit)
{
    Drive full;
    full.motor = {1234.5678, 0.0417, 1.3, 10.0, 42.0, 650.0};
    full.supply = CellPack{6, 3.85, 0.0031, 2200.0, 0.75, 25.0};
    full.controller = {0.0123, 60.0};
    Drive sparse = PlainDrive();
    sparse.supply = FixedSupply{11.1 + 1e-15, 0.05};
    for (const Drive& d : {full, sparse, PlainDrive()}) {
        const std::string text = DriveFileText(d);
        SCOPED_TRACE(text);
        const Drive back = ReadDriveText(text, "d.drive.json");
        EXPECT_EQ(DriveFileText(back), text);
        EXPECT_EQ(back.motor.kv, d.motor.kv);
        EXPECT_EQ(back.motor.noLoadVoltage, d.motor.noLoadVoltage);
        EXPECT_EQ(back.supply.index(), d.supply.index());
        EXPECT_EQ(OpenCircuitVoltage(back.supply), OpenCircuitVoltage(d.supply));
        EXPECT_EQ(SupplyResistance(back.supply), SupplyResistance(d.supply));
        EXPECT_EQ(BatteryCurrentLimit(back.supply), BatteryCurrentLimit(d.supply));
        EXPECT_EQ(UsableCharge(back.supply), UsableCharge(d.supply));
        EXPECT_EQ(back.controller.maxCurrent, d.controller.maxCurrent);
    }
    // Optional fields left out stay out; what the file omits takes its default.
    EXPECT_EQ(DriveFileText(PlainDrive()),
              "{\n  \"tavra\": \"drive\",\n  \"version\": 1,\n"
              "  \"motor\": {\"kv_rpm_per_v\": 1000, \"resistance_ohm\": 0.1, "
              "\"no_load_current_a\": 0.5},\n"
              "  \"battery\": {\"cells\": 3, \"cell_voltage_v\": 4, \"cell_resistance_ohm\": 0, "
              "\"usable_fraction\": 0.8},\n"
              "  \"controller\": {\"resistance_ohm\": 0}\n}\n");
    const Drive minimal = ReadDriveText(
        R"({"tavra": "drive", "version": 1,
            "motor": {"kv_rpm_per_v": 1000, "resistance_ohm": 0.1, "no_load_current_a": 0.5},
            "battery": {"cells": 3, "cell_voltage_v": 4}})",
        "m");
    EXPECT_TRUE(SameDrive(minimal, PlainDrive()));
}

TEST(DriveFile, FaultsNameTheFileTheLineOrTheField)
{
    const std::string motor =
        R"("motor": {"kv_rpm_per_v": 1000, "resistance_ohm": 0.1, "no_load_current_a": 0.5})";
    const struct {
        std::string text;
        const char* message;
    } kFaults[] = {
        {"{\n  \"tavra\": \"drive\",\n  \"version\": 1,\n  \"motor\": {\"kv_rpm_per_v\": 1000,,\n}",
         "x.drive.json, line 4: not JSON: syntax error while parsing object key - unexpected ','; "
         "expected string literal."},
        {"", "x.drive.json, line 1: not JSON: syntax error while parsing value - unexpected "
             "end of input; expected '[', '{', or a literal."},
        {"[1, 2]", "x.drive.json: the drive file must be an object ({...})."},
        // A number beyond a double's range is JSON that nlohmann cannot hold.
        {R"({"tavra": "drive", "version": 1e999})",
         "x.drive.json: not JSON: number overflow parsing '1e999'."},
        {R"({"version": 1})",
         "x.drive.json: it is not a drive file: it lacks \"tavra\": \"drive\"."},
        {R"({"tavra": "drive", "version": 2})",
         "x.drive.json: it is version 2; this Tavra reads version 1."},
        {R"({"tavra": "drive", "version": 1, "battery": {"cells": 3}})",
         "x.drive.json: the motor is missing."},
        {R"({"tavra": "drive", "version": 1, )" + motor + "}",
         "x.drive.json: it needs either a battery or a supply, and not both."},
        {R"({"tavra": "drive", "version": 1, "motor": {"kv_rpm_per_v": "fast"}, "supply": {"voltage_v": 12}})",
         "x.drive.json: motor.kv_rpm_per_v must be a number."},
        {R"({"tavra": "drive", "version": 1, "motor": {"kv_rpm_per_v": 900}, "supply": {"voltage_v": 12}})",
         "x.drive.json: motor.resistance_ohm is missing."},
        {R"({"tavra": "drive", "version": 1, )" + motor + R"(, "battery": {"cells": 2.5}})",
         "x.drive.json: battery.cells must be a whole number from 0 to 1000, not 2.5."},
        {R"({"tavra": "drive", "version": 1, )" + motor + R"(, "supply": {"volts": 12}})",
         "x.drive.json: supply has no field \"volts\"; its fields are voltage_v, resistance_ohm."},
        {R"({"tavra": "drive", "version": 1, )" + motor + R"(, "battery": {"cells": 0}})",
         "x.drive.json: The battery's number of cells is 0; it must be 1 or more."},
    };
    for (const auto& fault : kFaults) {
        SCOPED_TRACE(fault.text);
        EXPECT_THROW_MSG(ReadDriveText(fault.text, "x.drive.json"), DriveFileError, fault.message);
    }
}

TEST(DriveFile, AFileIsReadWholeAndAFolderIsRefused)
{
    const TempDir dir;
    const std::string path = dir.File("plain.drive.json");
    std::ofstream(path) << DriveFileText(PlainDrive());
    EXPECT_TRUE(SameDrive(ReadDriveFile(path), PlainDrive()));
    EXPECT_THROW(ReadDriveFile(dir.Path()), DriveFileError);
    EXPECT_THROW(ReadDriveFile(dir.File("none.drive.json")), DriveFileError);
}

}  // namespace
