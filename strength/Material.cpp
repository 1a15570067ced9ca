#include "strength/Material.h"

#include "text/Refusal.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>

namespace {

constexpr double kMpa = 1e6;
constexpr double kGpa = 1e9;

// Each value's source is in docs/strength.md: the lower end of a published
// range for the strength and the modulus, so that a blade Tavra passes is not
// passed on a material's best day. Printed materials: parts printed flat,
// loaded in the layer plane; wood: along the grain, 12 % moisture;
// composites: fibres along the span, the lower of tensile and compressive
// strength.
const std::array<Material, 13>& Table()
{
    static const std::array<Material, 13> table{{
        {"PLA", 1240.0, 50.0 * kMpa, 3.0 * kGpa},
        {"PETG", 1270.0, 44.0 * kMpa, 2.0 * kGpa},
        {"ABS", 1040.0, 37.9 * kMpa, 2.39 * kGpa},
        {"ASA", 1070.0, 35.0 * kMpa, 2.0 * kGpa},
        {"PA12", 1010.0, 44.0 * kMpa, 1.7 * kGpa},
        {"PA12-CF", 1100.0, 58.0 * kMpa, 5.0 * kGpa},
        {"PC", 1200.0, 58.0 * kMpa, 2.0 * kGpa},
        {"SLA-resin", 1150.0, 38.0 * kMpa, 1.26 * kGpa},
        {"beech", 717.0, 103.0 * kMpa, 11.9 * kGpa},
        {"birch", 694.0, 114.0 * kMpa, 13.9 * kGpa},
        {"spruce", 448.0, 70.0 * kMpa, 10.8 * kGpa},
        {"glass-epoxy", 1800.0, 330.0 * kMpa, 22.0 * kGpa},
        {"carbon-epoxy", 1600.0, 572.0 * kMpa, 103.0 * kGpa},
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
