#include "drive/Drive.h"

#include "numerics/Constants.h"
#include "text/Refusal.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// "The motor's Kv is 0; it must be above 0 rev/min per volt."
std::string Named(const char* field, double value, const char* rule)
{
    return fmt::format("{} is {:g}; it must be {}.", field, value, rule);
}

std::optional<std::string> UnlessAbove0(const char* field, double value, const char* unit)
{
    if (std::isfinite(value) && value > 0.0)
        return std::nullopt;
    return Named(field, value, fmt::format("a number above 0 {}", unit).c_str());
}

std::optional<std::string> UnlessNotNegative(const char* field, double value, const char* unit)
{
    if (std::isfinite(value) && value >= 0.0)
        return std::nullopt;
    return Named(field, value, fmt::format("a number of 0 {} or more", unit).c_str());
}

std::optional<std::string> UnlessAbove0(const char* field, const std::optional<double>& value,
                                        const char* unit)
{
    return value ? UnlessAbove0(field, *value, unit) : std::nullopt;
}

std::optional<std::string> WhyMotorRefused(const Motor& m)
{
    if (auto why = UnlessAbove0("The motor's Kv", m.kv, "rev/min per volt"))
        return why;
    if (auto why = UnlessAbove0("The motor's winding resistance", m.resistance, "ohm"))
        return why;
    if (auto why = UnlessNotNegative("The motor's no-load current", m.noLoadCurrent, "A"))
        return why;
    if (auto why = UnlessAbove0("The motor's no-load voltage", m.noLoadVoltage, "V"))
        return why;
    if (m.noLoadVoltage && !(*m.noLoadVoltage > m.noLoadCurrent * m.resistance))
        return fmt::format("The motor's no-load voltage is {:g} V; it must be more than the "
                           "{:g} V its no-load current drops in the winding.",
                           *m.noLoadVoltage, m.noLoadCurrent * m.resistance);
    if (auto why = UnlessAbove0("The motor's current limit", m.maxCurrent, "A"))
        return why;
    return UnlessAbove0("The motor's power limit", m.maxPower, "W");
}

std::optional<std::string> WhySupplyRefused(const CellPack& b)
{
    if (b.cells == 0)
        return std::string("The battery's number of cells is 0; it must be 1 or more.");
    if (auto why = UnlessAbove0("The battery's cell voltage", b.cellVoltage, "V"))
        return why;
    if (auto why = UnlessNotNegative("The battery's cell resistance", b.cellResistance, "ohm"))
        return why;
    if (auto why = UnlessAbove0("The battery's capacity", b.capacity, "mAh"))
        return why;
    if (!(b.usableFraction > 0.0 && b.usableFraction <= 1.0))
        return Named("The battery's usable fraction", b.usableFraction,
                     "above 0 and at most 1");
    return UnlessAbove0("The battery's C rating", b.cRating, "C");
}

std::optional<std::string> WhySupplyRefused(const FixedSupply& s)
{
    if (auto why = UnlessAbove0("The supply's voltage", s.voltage, "V"))
        return why;
    return UnlessNotNegative("The supply's internal resistance", s.resistance, "ohm");
}

}  // namespace

double KvInRadiansPerSecondPerVolt(const Motor& motor)
{
    return motor.kv * kTwoPi / 60.0;
}

double OpenCircuitVoltage(const PowerSupply& supply)
{
    if (const auto* pack = std::get_if<CellPack>(&supply))
        return static_cast<double>(pack->cells) * pack->cellVoltage;
    return std::get<FixedSupply>(supply).voltage;
}

double SupplyResistance(const PowerSupply& supply)
{
    if (const auto* pack = std::get_if<CellPack>(&supply))
        return static_cast<double>(pack->cells) * pack->cellResistance;
    return std::get<FixedSupply>(supply).resistance;
}

std::optional<double> UsableCharge(const PowerSupply& supply)
{
    const auto* pack = std::get_if<CellPack>(&supply);
    if (!pack || !pack->capacity)
        return std::nullopt;
    return *pack->capacity * 3.6 * pack->usableFraction;  // 1 mAh = 3.6 C
}

std::optional<double> BatteryCurrentLimit(const PowerSupply& supply)
{
    const auto* pack = std::get_if<CellPack>(&supply);
    if (!pack || !pack->capacity || !pack->cRating)
        return std::nullopt;
    return *pack->cRating * *pack->capacity * 0.001;
}

double NoLoadCurrentAt(const Motor& motor, double angularSpeed)
{
    if (!motor.noLoadVoltage)
        return motor.noLoadCurrent;
    // The speed at which I0 was measured, running free at that voltage.
    const double measuredSpeed = KvInRadiansPerSecondPerVolt(motor) *
                                 (*motor.noLoadVoltage - motor.noLoadCurrent * motor.resistance);
    return motor.noLoadCurrent * angularSpeed / measuredSpeed;
}

std::optional<std::string> WhyDriveRefused(const Drive& drive)
{
    if (auto why = WhyMotorRefused(drive.motor))
        return why;
    if (auto why = std::visit([](const auto& s) { return WhySupplyRefused(s); }, drive.supply))
        return why;
    if (auto why = UnlessNotNegative("The speed controller's resistance",
                                     drive.controller.resistance, "ohm"))
        return why;
    return UnlessAbove0("The speed controller's current limit", drive.controller.maxCurrent, "A");
}

void CheckDrive(const Drive& drive)
{
    if (auto why = WhyDriveRefused(drive))
        throw Refusal(*why);
}
