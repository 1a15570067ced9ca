#include "drive/DriveFile.h"

#include "bladefiles/BladeFileError.h"
#include "bladefiles/TextFile.h"
#include "text/ShownText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

using Json = nlohmann::json;

constexpr int kVersion = 1;

// Reads one object's fields, refusing what it does not know.
class Fields {
public:
    Fields(const Json& object, std::string path, const std::string& file)
        : m_object(object), m_path(std::move(path)), m_file(file)
    {
        if (!m_object.is_object())
            Fail(m_path + " must be an object ({...})");
    }

    void OnlyThese(std::initializer_list<std::string_view> known) const
    {
        for (const auto& [key, value] : m_object.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                Fail(fmt::format("{} has no field \"{}\"; its fields are {}", m_path, key,
                                 fmt::join(known, ", ")));
    }

    std::optional<double> Number(const char* key) const
    {
        const auto it = m_object.find(key);
        if (it == m_object.end())
            return std::nullopt;
        if (!it->is_number())
            Fail(fmt::format("{}.{} must be a number", m_path, key));
        return it->get<double>();
    }

    double Required(const char* key) const
    {
        if (const auto value = Number(key))
            return *value;
        Fail(fmt::format("{}.{} is missing", m_path, key));
    }

    std::uint32_t Count(const char* key) const
    {
        const double value = Required(key);
        if (!(value >= 0.0 && value <= 1000.0 && value == std::floor(value)))
            Fail(fmt::format("{}.{} must be a whole number from 0 to 1000, not {:g}", m_path, key,
                             value));
        return static_cast<std::uint32_t>(value);
    }

    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw DriveFileError(m_file + ": " + problem + ".");
    }

private:
    const Json& m_object;
    std::string m_path;
    const std::string& m_file;
};

std::size_t LineOfByte(std::string_view bytes, std::size_t byte)
{
    const std::size_t end = std::min(byte, bytes.size());
    return 1 + static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

Motor MotorOf(const Fields& f)
{
    f.OnlyThese({"kv_rpm_per_v", "resistance_ohm", "no_load_current_a", "no_load_voltage_v",
                 "max_current_a", "max_power_w"});
    return {f.Required("kv_rpm_per_v"), f.Required("resistance_ohm"),
            f.Required("no_load_current_a"), f.Number("no_load_voltage_v"),
            f.Number("max_current_a"), f.Number("max_power_w")};
}

CellPack PackOf(const Fields& f)
{
    f.OnlyThese({"cells", "cell_voltage_v", "cell_resistance_ohm", "capacity_mah",
                 "usable_fraction", "c_rating"});
    CellPack pack;
    pack.cells = f.Count("cells");
    pack.cellVoltage = f.Number("cell_voltage_v").value_or(pack.cellVoltage);
    pack.cellResistance = f.Number("cell_resistance_ohm").value_or(pack.cellResistance);
    pack.capacity = f.Number("capacity_mah");
    pack.usableFraction = f.Number("usable_fraction").value_or(pack.usableFraction);
    pack.cRating = f.Number("c_rating");
    return pack;
}

FixedSupply SupplyOf(const Fields& f)
{
    f.OnlyThese({"voltage_v", "resistance_ohm"});
    return {f.Required("voltage_v"), f.Number("resistance_ohm").value_or(0.0)};
}

SpeedController ControllerOf(const Fields& f)
{
    f.OnlyThese({"resistance_ohm", "max_current_a"});
    return {f.Number("resistance_ohm").value_or(0.0), f.Number("max_current_a")};
}

// "key": value pairs of one object, numbers in their shortest round-trip form.
class ObjectText {
public:
    void Add(std::string_view key, double value)
    {
        std::array<char, 32> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        m_pairs.push_back(fmt::format("\"{}\": {}", key, std::string_view(digits.data(), end)));
    }
    void Add(std::string_view key, const std::optional<double>& value)
    {
        if (value)
            Add(key, *value);
    }
    std::string Text() const { return fmt::format("{{{}}}", fmt::join(m_pairs, ", ")); }

private:
    std::vector<std::string> m_pairs;
};

}  // namespace

Drive ReadDriveText(std::string_view bytes, const std::string& name)
{
    Json root;
    try {
        root = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error& error) {
        // nlohmann's what() is "[json.exception.parse_error.101] parse error at line L,
        // column C: <what>"; the file and line go first, as every reader here says them.
        std::string what = error.what();
        if (const auto colon = what.find(": "); colon != std::string::npos)
            what = what.substr(colon + 2);
        // The bytes it last read, escaped, say less than the line does.
        if (const auto last = what.find("; last read: '"); last != std::string::npos)
            if (const auto end = what.find("'; ", last + 14); end != std::string::npos)
                what.erase(last, end + 1 - last);
        throw DriveFileError(fmt::format("{}, line {}: not JSON: {}.", name,
                                         LineOfByte(bytes, error.byte == 0 ? 0 : error.byte - 1),
                                         what));
    } catch (const Json::exception& error) {
        // A number beyond a double's range ("number overflow parsing '1E999'"):
        // nlohmann gives no place for it.
        std::string what = error.what();
        if (const auto bracket = what.find("] "); bracket != std::string::npos)
            what = what.substr(bracket + 2);
        throw DriveFileError(name + ": not JSON: " + ShownText(what, 120) + ".");
    }
    const Fields top(root, "the drive file", name);
    top.OnlyThese({"tavra", "version", "motor", "battery", "supply", "controller"});
    if (!root.contains("tavra") || root["tavra"] != "drive")
        top.Fail("it is not a drive file: it lacks \"tavra\": \"drive\"");
    if (top.Required("version") != kVersion)
        top.Fail(fmt::format("it is version {:g}; this Tavra reads version {}",
                             top.Required("version"), kVersion));
    if (!root.contains("motor"))
        top.Fail("the motor is missing");
    if (root.contains("battery") == root.contains("supply"))
        top.Fail("it needs either a battery or a supply, and not both");

    Drive drive;
    drive.motor = MotorOf(Fields(root["motor"], "motor", name));
    if (root.contains("battery"))
        drive.supply = PackOf(Fields(root["battery"], "battery", name));
    else
        drive.supply = SupplyOf(Fields(root["supply"], "supply", name));
    if (root.contains("controller"))
        drive.controller = ControllerOf(Fields(root["controller"], "controller", name));
    if (const auto why = WhyDriveRefused(drive))
        throw DriveFileError(name + ": " + *why);
    return drive;
}

Drive ReadDriveFile(const std::filesystem::path& file)
{
    std::string bytes;
    try {
        bytes = ReadBladeFileText(file);
    } catch (const BladeFileError& error) {
        throw DriveFileError(error.what());
    }
    return ReadDriveText(bytes, file.string());
}

std::string DriveFileText(const Drive& drive)
{
    ObjectText motor;
    motor.Add("kv_rpm_per_v", drive.motor.kv);
    motor.Add("resistance_ohm", drive.motor.resistance);
    motor.Add("no_load_current_a", drive.motor.noLoadCurrent);
    motor.Add("no_load_voltage_v", drive.motor.noLoadVoltage);
    motor.Add("max_current_a", drive.motor.maxCurrent);
    motor.Add("max_power_w", drive.motor.maxPower);

    ObjectText supply;
    std::string supplyKey;
    if (const auto* pack = std::get_if<CellPack>(&drive.supply)) {
        supplyKey = "battery";
        supply.Add("cells", static_cast<double>(pack->cells));
        supply.Add("cell_voltage_v", pack->cellVoltage);
        supply.Add("cell_resistance_ohm", pack->cellResistance);
        supply.Add("capacity_mah", pack->capacity);
        supply.Add("usable_fraction", pack->usableFraction);
        supply.Add("c_rating", pack->cRating);
    } else {
        supplyKey = "supply";
        supply.Add("voltage_v", std::get<FixedSupply>(drive.supply).voltage);
        supply.Add("resistance_ohm", std::get<FixedSupply>(drive.supply).resistance);
    }

    ObjectText controller;
    controller.Add("resistance_ohm", drive.controller.resistance);
    controller.Add("max_current_a", drive.controller.maxCurrent);

    return fmt::format("{{\n  \"tavra\": \"drive\",\n  \"version\": {},\n  \"motor\": {},\n"
                       "  \"{}\": {},\n  \"controller\": {}\n}}\n",
                       kVersion, motor.Text(), supplyKey, supply.Text(), controller.Text());
}
