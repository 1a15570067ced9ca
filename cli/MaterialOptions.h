#pragma once

#include "strength/Material.h"

#include <string>

namespace CLI {
class App;
}

// The options naming what a blade is judged in, as given: empty texts mean
// "not given".
struct MaterialArguments {
    std::string material;  // a name of the materials table
    std::string density;   // kg/m^3, the user's own material
    std::string strength;  // MPa
    std::string modulus;   // GPa

    bool OwnGiven() const;
};

// Adds --material, and --density, --strength and --modulus for a material of
// the user's own, to a command.
void AddMaterialOptions(CLI::App& command, MaterialArguments& arguments);

// The material: the named one, or the user's own from all three of its
// values, PLA unless given. CliError (status 2), naming the option, for an
// unknown name, a value the input rules refuse, a name given with values or
// values given without all three.
Material ReadMaterial(const MaterialArguments& arguments);
