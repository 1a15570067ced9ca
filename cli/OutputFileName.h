#pragma once

#include <CLI/CLI.hpp>

// The check of a file to write, given after -o, that every command's -o
// shares: not empty, and not one that looks like an option ("-o -- x" would
// otherwise write a file named "--"; "./--" means that file).
const CLI::Validator& OutputFileName();
