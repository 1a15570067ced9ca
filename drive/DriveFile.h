#pragma once

#include "drive/Drive.h"
#include "text/Refusal.h"

#include <filesystem>
#include <string>
#include <string_view>

// The drive file (".drive.json"): a drive's motor, battery or supply and
// speed controller as a small JSON text a builder can read and edit:
//
//   {
//     "tavra": "drive", "version": 1,
//     "motor": {"kv_rpm_per_v": 1500, "resistance_ohm": 0.05, "no_load_current_a": 1,
//               "no_load_voltage_v": 10, "max_current_a": 40, "max_power_w": 600},
//     "battery": {"cells": 6, "cell_voltage_v": 3.7, "cell_resistance_ohm": 0.003,
//                 "capacity_mah": 2200, "usable_fraction": 0.8, "c_rating": 25},
//     "controller": {"resistance_ohm": 0.01, "max_current_a": 40}
//   }
//
// with "supply": {"voltage_v": 12, "resistance_ohm": 0} in place of
// "battery" for a fixed supply. The motor's first three and the cell count
// or the supply's voltage are required, the rest optional (the battery's
// cell voltage 3.7 V, cell resistance 0, usable fraction 0.8 when left out;
// the controller's resistance 0).
inline constexpr std::string_view kDriveFileExtension = ".drive.json";

// A drive file that cannot be read as one: what() is "<file>, line <n>:
// <what is wrong>" where the JSON gives the place, else "<file>: <what is
// wrong>", naming the field.
class DriveFileError : public Refusal {
public:
    using Refusal::Refusal;
};

// The drive in a drive file's bytes; `name` names the file in messages.
// Throws DriveFileError for malformed JSON, a field of the wrong type, an
// unknown field, a missing one, or a drive CheckDrive refuses.
Drive ReadDriveText(std::string_view bytes, const std::string& name);

// Reads the file whole (a regular file of at most 16 MiB; a FIFO or folder is
// refused without waiting) and its drive. Throws DriveFileError.
Drive ReadDriveFile(const std::filesystem::path& file);

// The drive file's text: every number in the shortest form that reads back
// as the same double, optional fields only where set.
std::string DriveFileText(const Drive& drive);
