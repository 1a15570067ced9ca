#pragma once

#include "drawing/BladeTemplate.h"

#include <optional>
#include <string>
#include <string_view>

// The page of `template` as the command line gives it: "WIDTHxHEIGHT" in mm
// ("210x297", "297 x 210") and the margin in mm, each number read by the
// input rules (so "nan", "inf" and trailing junk are refused).
struct TemplatePageResult {
    std::optional<PageFormat> page;
    std::string message;  // why the option was refused, naming it
};

TemplatePageResult ReadTemplatePage(std::string_view size, std::string_view margin);
