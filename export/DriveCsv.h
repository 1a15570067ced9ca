#pragma once

#include "drive/DriveDesign.h"
#include "drive/DrivePoint.h"

#include <string>
#include <string_view>

// The drive's operating points as CSV, as tavra-cli drive writes them and the
// Drive window exports them: voltage_v, current_a and electrical_power_w at
// the motor's terminals; endurance_min empty without a capacity; a point
// without an operating point has its figures empty and its sentence in
// warnings; warnings joined by "; ".
inline constexpr std::string_view kDriveCsvHeader =
    "airspeed_m_s,throttle,voltage_v,current_a,rpm,thrust_n,aircraft_drag_n,shaft_power_w,"
    "electrical_power_w,motor_efficiency,propeller_efficiency,drive_efficiency,torque_nm,"
    "battery_voltage_v,battery_power_w,battery_current_a,endurance_min,warnings";

void AppendDriveCsvRow(std::string& csv, const DrivePoint& point);

// The design for a drive in a sentence for the builder: the engine speed
// chosen, the throttle, currents, efficiency and endurance it gives at the
// design airspeed, and how it compares with the case's own engine speed.
std::string DriveDesignSentence(const DriveDesign& design);
