#include "sections/CoordinatesFile.h"

#include "io/File.h"
#include "io/FileException.h"
#include "text/Refusal.h"
#include "text/ShownText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr std::size_t kMinPointsPerSide = 3;
// A gap of the trailing edge smaller than this (in chords) is closed.
constexpr double kClosedTrailingEdge = 1e-6;

std::string FormatCoordinate(double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "x y": two finite numbers separated by blanks (or a comma), nothing else.
std::optional<SectionPoint> ReadPair(std::string_view line)
{
    double values[2];
    const char* at = line.data();
    const char* const end = line.data() + line.size();
    for (int i = 0; i < 2; ++i) {
        while (at != end && (IsBlank(*at) || (i == 1 && *at == ',')))
            ++at;
        if (at != end && *at == '+')
            ++at;
        const auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc() || !std::isfinite(values[i]))
            return std::nullopt;
        at = next;
    }
    while (at != end && IsBlank(*at))
        ++at;
    if (at != end)
        return std::nullopt;
    return SectionPoint{values[0], values[1]};
}

// A count "NU. NL." of the Lednicer format: two whole numbers of points,
// more than a chord's 1 can be as a coordinate.
bool IsCountLine(const SectionPoint& p)
{
    return p.x >= 2.0 && p.y >= 2.0 && p.x == std::floor(p.x) && p.y == std::floor(p.y) &&
           p.x < 1e6 && p.y < 1e6;
}

// The Lednicer format (a count line, then the upper side and the lower side
// each from the leading edge to the trailing edge) in the order of the Selig
// format; the leading edge both sides share is kept once.
template <typename Fail>
void ReorderLednicer(std::vector<SectionPoint>& points, std::vector<std::size_t>& lineOf,
                     const Fail& fail)
{
    if (points.empty() || !IsCountLine(points.front()))
        return;
    const auto upper = static_cast<std::size_t>(points.front().x);
    const auto lower = static_cast<std::size_t>(points.front().y);
    if (points.size() - 1 != upper + lower)
        throw fail(lineOf.front(),
                   "the count line of this Lednicer-format file says " + std::to_string(upper) +
                       " points on the upper side and " + std::to_string(lower) +
                       " on the lower, but " + std::to_string(points.size() - 1) +
                       " points follow it.");
    std::vector<SectionPoint> selig;
    std::vector<std::size_t> lines;
    for (std::size_t i = upper; i >= 1; --i) {
        selig.push_back(points[i]);
        lines.push_back(lineOf[i]);
    }
    for (std::size_t i = upper + 1; i < points.size(); ++i) {
        const bool sharedLeadingEdge = i == upper + 1 && points[i].x == points[1].x &&
                                       points[i].y == points[1].y;
        if (sharedLeadingEdge)
            continue;
        selig.push_back(points[i]);
        lines.push_back(lineOf[i]);
    }
    points = std::move(selig);
    lineOf = std::move(lines);
}

}  // namespace

SectionCoordinates ParseCoordinatesText(std::string_view text, const std::string& path)
{
    const auto fail = [&](std::size_t line, const std::string& why) -> Refusal {
        return Refusal(path + (line > 0 ? ", line " + std::to_string(line) : "") + ": " + why);
    };
    SectionCoordinates section;
    std::vector<std::size_t> lineOf;
    std::size_t lineNumber = 0;
    bool named = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (!named) {
            section.name = std::string(line);
            named = true;
            continue;
        }
        if (line.empty())
            continue;
        const std::optional<SectionPoint> point = ReadPair(line);
        if (!point)
            throw fail(lineNumber, "expected two numbers, x and y, not \"" + ShownText(line) + "\".");
        if (!section.points.empty() && section.points.back().x == point->x &&
            section.points.back().y == point->y)
            throw fail(lineNumber, "the point " + FormatCoordinate(point->x) + " " + FormatCoordinate(point->y) +
                                       " repeats line " + std::to_string(lineOf.back()) +
                                       "; each point of the outline is given once.");
        section.points.push_back(*point);
        lineOf.push_back(lineNumber);
    }
    ReorderLednicer(section.points, lineOf, fail);
    if (section.points.size() < 2 * kMinPointsPerSide + 1)
        throw fail(0, "a section needs at least " + std::to_string(2 * kMinPointsPerSide + 1) +
                          " points, x y a line after the name line; the file has " +
                          std::to_string(section.points.size()) + ".");

    const auto& points = section.points;
    const auto leading = static_cast<std::size_t>(
        std::min_element(points.begin(), points.end(),
                         [](const SectionPoint& a, const SectionPoint& b) { return a.x < b.x; }) -
        points.begin());
    if (leading + 1 < kMinPointsPerSide + 1 || points.size() - leading < kMinPointsPerSide + 1)
        throw fail(lineOf[leading],
                   "the leading edge (the smallest x) must lie between the two sides: the "
                   "points run from the trailing edge over the upper side to the leading edge "
                   "and back along the lower side.");
    const double xMin = points[leading].x;
    const auto trailing = static_cast<std::size_t>(
        std::max_element(points.begin(), points.end(),
                         [](const SectionPoint& a, const SectionPoint& b) { return a.x < b.x; }) -
        points.begin());
    const double xMax = points[trailing].x;
    const double chord = xMax - xMin;
    // Both ends are the trailing edge: at the largest x, or close to it.
    const double slack = 0.05 * chord;
    const std::size_t shortEnd = points.front().x < xMax - slack ? 0 : points.size() - 1;
    if (points[shortEnd].x < xMax - slack)
        throw fail(lineOf[trailing],
                   "this point has the largest x, " + FormatCoordinate(xMax) +
                       ", but the first and the last point, the trailing edge, must have it "
                       "(line " + std::to_string(lineOf[shortEnd]) + " has x " +
                       FormatCoordinate(points[shortEnd].x) + ").");
    // The upper side first: the outline then runs counter-clockwise.
    double area = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SectionPoint& a = points[i];
        const SectionPoint& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (!(area != 0.0))
        throw fail(0, "the points enclose no area: the section has no thickness.");
    if (!(area > 0.0))
        throw fail(0, "the points run the wrong way round: from the trailing edge they go over "
                      "the upper side to the leading edge first, then back along the lower "
                      "side.");

    // The chord line runs from the leading edge to the middle of the trailing edge.
    const SectionPoint lead = points[leading];
    const double dx = 0.5 * (points.front().x + points.back().x) - lead.x;
    const double dy = 0.5 * (points.front().y + points.back().y) - lead.y;
    const double length = std::hypot(dx, dy);
    const double cosine = dx / length;
    const double sine = dy / length;
    for (SectionPoint& p : section.points) {
        const double x = p.x - lead.x;
        const double y = p.y - lead.y;
        p = {(x * cosine + y * sine) / length, (y * cosine - x * sine) / length};
    }
    const SectionPoint& first = section.points.front();
    const SectionPoint& last = section.points.back();
    if (std::hypot(first.x - last.x, first.y - last.y) < kClosedTrailingEdge)
        section.points.back() = first;
    return section;
}

SectionCoordinates ReadCoordinatesFile(const std::string& path)
{
    std::string bytes;
    try {
        CFile file(path, CFile::readOnly);
        char buffer[65536];
        while (const std::size_t n = file.Read(buffer, sizeof buffer)) {
            bytes.append(buffer, n);
            if (bytes.size() > (std::size_t{1} << 24))
                throw Refusal(path + ": too large for a coordinates file.");
        }
    } catch (const CFileException& error) {
        throw Refusal(error.what());
    }
    return ParseCoordinatesText(bytes, path);
}
