#include "cli/TemplateOptions.h"

#include "input/FieldText.h"

TemplatePageResult ReadTemplatePage(std::string_view size, std::string_view margin)
{
    const std::size_t cross = size.find_first_of("xX");
    const std::optional<double> width =
        cross == std::string_view::npos ? std::nullopt : ReadDecimalNumber(size.substr(0, cross));
    const std::optional<double> height =
        cross == std::string_view::npos ? std::nullopt : ReadDecimalNumber(size.substr(cross + 1));
    if (!width || !height)
        return {std::nullopt, "--page: expected WIDTHxHEIGHT in mm, such as 210x297, not \"" +
                                  std::string(size) + "\"."};
    const std::optional<double> margins = ReadDecimalNumber(margin);
    if (!margins)
        return {std::nullopt,
                "--margin: expected a number of mm, such as 10, not \"" + std::string(margin) + "\"."};
    return {PageFormat{*width, *height, *margins}, {}};
}
