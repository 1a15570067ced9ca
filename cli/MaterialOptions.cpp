#include "cli/MaterialOptions.h"

#include "cli/CliCommands.h"
#include "input/FieldText.h"
#include "text/Refusal.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

namespace {

// "--min-chord=" is refused as a usage error, never read as "not given".
const CLI::Validator kGiven(
    [](const std::string& text) {
        return text.empty() ? std::string("Please enter a value.") : std::string();
    },
    "");

double ReadNumber(const char* option, const std::string& text, DoubleRange range)
{
    const FieldResult<double> read = ReadDoubleField(text, range);
    if (!read)
        throw CliError(kExitRefused, fmt::format("{} {}: {}", option, text, read.message));
    return *read.value;
}

std::string MaterialNames()
{
    std::string names;
    for (const Material& m : KnownMaterials()) {
        if (!names.empty())
            names.append(", ");
        names.append(m.name);
    }
    return names;
}

}  // namespace

bool MaterialArguments::OwnGiven() const
{
    return !density.empty() || !strength.empty() || !modulus.empty();
}

void AddMaterialOptions(CLI::App& command, MaterialArguments& arguments)
{
    command
        .add_option("--material", arguments.material,
                    fmt::format("what the blade is made of, PLA unless given: {} (tavra-cli "
                                "materials lists their values)",
                                MaterialNames()))
        ->type_name("NAME")
        ->check(kGiven);
    command
        .add_option("--density", arguments.density,
                    "a material of your own, with --strength and --modulus: its density")
        ->type_name("KG_M3")
        ->check(kGiven);
    command
        .add_option("--strength", arguments.strength,
                    "its tensile strength along the span (printed: in the layer plane)")
        ->type_name("MPA")
        ->check(kGiven);
    command.add_option("--modulus", arguments.modulus, "its Young's modulus along the span")
        ->type_name("GPA")
        ->check(kGiven);
}

Material ReadMaterial(const MaterialArguments& arguments)
{
    const bool anyOwn = arguments.OwnGiven();
    const bool allOwn =
        !arguments.density.empty() && !arguments.strength.empty() && !arguments.modulus.empty();
    if (anyOwn && !arguments.material.empty())
        throw CliError(kExitRefused, "give --material or your own --density, --strength and "
                                     "--modulus, not both.");
    if (anyOwn && !allOwn)
        throw CliError(kExitRefused, "a material of your own needs all three of --density, "
                                     "--strength and --modulus.");
    if (allOwn)
        return UserMaterial(ReadNumber("--density", arguments.density, {1.0, 25000.0}),
                            ReadNumber("--strength", arguments.strength, {0.1, 10000.0}),
                            ReadNumber("--modulus", arguments.modulus, {0.01, 1000.0}));
    try {
        return MaterialNamed(arguments.material.empty() ? "PLA" : arguments.material);
    } catch (const Refusal& refusal) {
        throw CliError(kExitRefused, fmt::format("--material {}: {}", arguments.material,
                                                 refusal.what()));
    }
}
