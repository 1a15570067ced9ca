#include "sections/NacaSection.h"

#include <cctype>
#include <cmath>
#include <numbers>

std::optional<NacaFourDigit> ParseNacaName(std::string_view name)
{
    if (name.size() != 8)
        return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != "naca"[i])
            return std::nullopt;
    for (std::size_t i = 4; i < 8; ++i)
        if (name[i] < '0' || name[i] > '9')
            return std::nullopt;
    NacaFourDigit section;
    section.camber = name[4] - '0';
    section.position = name[5] - '0';
    section.thickness = (name[6] - '0') * 10 + (name[7] - '0');
    if ((section.camber > 0 && section.position == 0) || section.thickness == 0)
        return std::nullopt;
    return section;
}

std::optional<NacaFiveDigit> ParseNacaFiveDigitName(std::string_view name)
{
    if (name.size() != 9)
        return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != "naca"[i])
            return std::nullopt;
    for (std::size_t i = 4; i < 9; ++i)
        if (name[i] < '0' || name[i] > '9')
            return std::nullopt;
    NacaFiveDigit section;
    section.designLift = name[4] - '0';
    section.position = name[5] - '0';
    section.thickness = (name[7] - '0') * 10 + (name[8] - '0');
    if (name[6] != '0' || section.designLift == 0 || section.position < 1 ||
        section.position > 5 || section.thickness == 0)
        return std::nullopt;
    return section;
}

namespace {

double HalfThickness(double x, double t)
{
    return 5.0 * t *
           (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
            0.1015 * x * x * x * x);
}

struct Camber {
    double y;
    double slope;
};

Camber CamberLine(double x, double m, double p)
{
    if (m == 0.0)
        return {0.0, 0.0};
    if (x < p)
        return {m / (p * p) * (2.0 * p * x - x * x), 2.0 * m / (p * p) * (p - x)};
    const double q = (1.0 - p) * (1.0 - p);
    return {m / q * ((1.0 - 2.0 * p) + 2.0 * p * x - x * x), 2.0 * m / q * (p - x)};
}

// The five-digit mean line (Abbott and von Doenhoff, section 6.5): m and k1
// tabulated for a design lift coefficient of 0.3 at each position, k1 in
// proportion to the design lift.
Camber FiveDigitCamberLine(double x, const NacaFiveDigit& section)
{
    static constexpr double kM[] = {0.0580, 0.1260, 0.2025, 0.2900, 0.3910};
    static constexpr double kK1[] = {361.4, 51.64, 15.957, 6.643, 3.230};
    const auto row = static_cast<std::size_t>(section.position - 1);
    const double m = kM[row];
    const double k1 = kK1[row] * (0.15 * section.designLift / 0.3);
    if (x < m)
        return {k1 / 6.0 * (x * x * x - 3.0 * m * x * x + m * m * (3.0 - m) * x),
                k1 / 6.0 * (3.0 * x * x - 6.0 * m * x + m * m * (3.0 - m))};
    return {k1 * m * m * m / 6.0 * (1.0 - x), -k1 * m * m * m / 6.0};
}

template <typename CamberOf>
std::vector<SectionPoint> Outline(const CamberOf& camberAt, double thicknessRatio, int pointsPerSide)
{
    const auto surface = [&](double x, double side) {
        const Camber c = camberAt(x);
        const double yt = HalfThickness(x, thicknessRatio);
        const double theta = std::atan(c.slope);
        return SectionPoint{x - side * yt * std::sin(theta), c.y + side * yt * std::cos(theta)};
    };
    // Cosine spacing: close at the leading edge, where the curvature is.
    const auto station = [&](int i) {
        return 0.5 * (1.0 - std::cos(std::numbers::pi * i / (pointsPerSide - 1)));
    };
    std::vector<SectionPoint> points;
    points.reserve(static_cast<std::size_t>(2 * pointsPerSide - 1));
    for (int i = pointsPerSide - 1; i >= 0; --i)
        points.push_back(surface(station(i), 1.0));
    for (int i = 1; i < pointsPerSide; ++i)
        points.push_back(surface(station(i), -1.0));
    return points;
}

}  // namespace

std::vector<SectionPoint> NacaOutline(const NacaFourDigit& section, double thicknessRatio,
                                      int pointsPerSide)
{
    const double m = section.camber / 100.0;
    const double p = section.position / 10.0;
    return Outline([&](double x) { return CamberLine(x, m, p); }, thicknessRatio, pointsPerSide);
}

std::vector<SectionPoint> NacaFiveDigitOutline(const NacaFiveDigit& section, double thicknessRatio,
                                      int pointsPerSide)
{
    return Outline([&](double x) { return FiveDigitCamberLine(x, section); }, thicknessRatio,
                   pointsPerSide);
}
