#pragma once

#include <span>
#include <string>
#include <string_view>

// What a blade is made of, as its strength needs it. Printed materials are
// taken in the printed layer plane: a blade printed lying flat, its span
// along the layers.
struct Material {
    std::string name;              // as --material takes it, e.g. "PLA"; a user's own by its values
    double density = 0.0;          // kg/m^3
    double tensileStrength = 0.0;  // Pa
    double modulus = 0.0;          // Pa, Young's modulus along the span
};

// The materials Tavra knows, in the order the table lists them (sources in
// the user's guide).
std::span<const Material> KnownMaterials();

// The known material of that name (any case). Throws Refusal, naming the
// names it knows, for any other.
const Material& MaterialNamed(std::string_view name);

// A material of the user's own: density in kg/m^3, strength in MPa and
// modulus in GPa, as the user gives them. Throws Refusal for a value that is
// not a finite number above 0.
Material UserMaterial(double density, double strengthMpa, double modulusGpa);
