#include "strength/Material.h"

#include "text/Refusal.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>

namespace {

constexpr double kMpa = 1e6;
constexpr double kGpa = 1e9;

// Typical values; each one's source is in docs/strength.md. Printed
// materials: tensile strength and modulus of parts printed flat, loaded in
// the layer plane.
const std::array<Material, 13>& Table()
{
    static const std::array<Material, 13> table{{
        {"PLA", 1240.0, 50.0 * kMpa, 3.3 * kGpa},
        {"PETG", 1270.0, 45.0 * kMpa, 2.0 * kGpa},
        {"ABS", 1040.0, 35.0 * kMpa, 2.0 * kGpa},
        {"ASA", 1070.0, 40.0 * kMpa, 2.0 * kGpa},
        {"PA12", 1010.0, 45.0 * kMpa, 1.6 * kGpa},
        {"PA12-CF", 1150.0, 70.0 * kMpa, 6.0 * kGpa},
        {"PC", 1200.0, 55.0 * kMpa, 2.2 * kGpa},
        {"SLA-resin", 1180.0, 50.0 * kMpa, 2.5 * kGpa},
        {"beech", 720.0, 135.0 * kMpa, 14.0 * kGpa},
        {"birch", 640.0, 120.0 * kMpa, 13.0 * kGpa},
        {"spruce", 450.0, 80.0 * kMpa, 10.0 * kGpa},
        {"glass-epoxy", 1900.0, 450.0 * kMpa, 25.0 * kGpa},
        {"carbon-epoxy", 1550.0, 600.0 * kMpa, 70.0 * kGpa},
    }};
    return table;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::span<const Material> KnownMaterials() { return Table(); }

const Material& MaterialNamed(std::string_view name)
{
    for (const Material& m : Table())
        if (SameName(m.name, name))
            return m;
    std::string names;
    for (const Material& m : Table()) {
        if (!names.empty())
            names.append(", ");
        names.append(m.name);
    }
    throw Refusal(fmt::format("Tavra knows no material \"{}\"; it knows {}.", name, names));
}

Material UserMaterial(double density, double strengthMpa, double modulusGpa)
{
    const auto check = [](const char* what, double value, const char* unit) {
        if (!(std::isfinite(value) && value > 0.0))
            throw Refusal(fmt::format("The {} must be a number above 0 {}, not {}.", what, unit,
                                      value));
    };
    check("density", density, "kg/m^3");
    check("tensile strength", strengthMpa, "MPa");
    check("modulus", modulusGpa, "GPa");
    return {fmt::format("a material of {:g} kg/m^3, {:g} MPa and {:g} GPa", density, strengthMpa,
                        modulusGpa),
            density, strengthMpa * kMpa, modulusGpa * kGpa};
}
