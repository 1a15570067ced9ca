#pragma once

#include <CLI/CLI.hpp>

// The check every numeric option shares: an empty value ("--opt=") is
// refused as a usage error, never read as "not given".
const CLI::Validator& NumberGiven();
