#include "tests/drawing/SvgScan.h"

#include <charconv>
#include <cmath>
#include <regex>
#include <stdexcept>

double SvgNumber(const std::string& text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw std::runtime_error("not a number in the SVG: \"" + text + "\"");
    return value;
}

namespace {

std::map<std::string, std::string> Attributes(const std::string& tag)
{
    static const std::regex attribute(R"re(([A-Za-z][A-Za-z:-]*)="([^"]*)")re");
    std::map<std::string, std::string> attributes;
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute);
         it != std::sregex_iterator(); ++it)
        attributes[(*it)[1]] = (*it)[2];
    return attributes;
}

std::vector<DrawPoint> Points(const std::string& list)
{
    std::vector<DrawPoint> points;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(' ', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string pair = list.substr(start, end - start);
        const std::size_t comma = pair.find(',');
        points.push_back({SvgNumber(pair.substr(0, comma)), SvgNumber(pair.substr(comma + 1))});
        start = end + 1;
    }
    return points;
}

}  // namespace

std::string SvgElement::Class() const
{
    const auto it = attributes.find("class");
    return it == attributes.end() ? std::string() : it->second;
}

double SvgElement::Number(const std::string& attribute) const
{
    return SvgNumber(attributes.at(attribute));
}

std::vector<SvgElement> SvgPage::OfClass(const std::string& name) const
{
    std::vector<SvgElement> found;
    for (const SvgElement& element : elements)
        if (element.Class() == name)
            found.push_back(element);
    return found;
}

std::vector<SvgElement> SvgDocument::OfClass(const std::string& name) const
{
    std::vector<SvgElement> found;
    for (const SvgPage& page : pages)
        for (const SvgElement& element : page.OfClass(name))
            found.push_back(element);
    return found;
}

SvgDocument ScanSvg(const std::string& svg)
{
    SvgDocument document;
    std::size_t at = 0;
    while ((at = svg.find('<', at)) != std::string::npos) {
        const std::size_t end = svg.find('>', at);
        if (end == std::string::npos)
            throw std::runtime_error("an unclosed tag in the SVG");
        const std::string tag = svg.substr(at, end + 1 - at);
        const std::string name = tag.substr(1, tag.find_first_of(" />", 1) - 1);
        at = end + 1;
        if (name == "svg") {
            if (document.attributes.empty())
                document.attributes = Attributes(tag);
            else
                document.pages.push_back(SvgPage{Attributes(tag), {}});
        } else if (name == "polyline" || name == "polygon" || name == "text") {
            if (document.pages.empty())
                throw std::runtime_error("an element outside every page");
            SvgElement element{name, Attributes(tag), {}, {}};
            if (name == "text") {
                const std::size_t close = svg.find("</text>", at);
                element.content = svg.substr(at, close - at);
                at = close;
            } else {
                element.points = Points(element.attributes.at("points"));
            }
            document.pages.back().elements.push_back(std::move(element));
        }
    }
    return document;
}

double LineLength(const SvgElement& line)
{
    if (line.points.size() != 2)
        throw std::runtime_error("not a two-point line");
    return std::hypot(line.points[1].x - line.points[0].x, line.points[1].y - line.points[0].y);
}
