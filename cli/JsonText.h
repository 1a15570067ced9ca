#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The JSON text of a value, indented by two spaces per level, members in
// their insertion order. Unlike nlohmann's own dump, whose doubles are not
// always the shortest that read back, every double is written in its
// shortest round-trip form; a non-finite double is null.
std::string JsonText(const nlohmann::ordered_json& value);
