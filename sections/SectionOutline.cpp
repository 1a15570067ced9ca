#include "sections/SectionOutline.h"

#include "sections/SectionThickness.h"

#include <cmath>
#include <cstdio>

namespace {

// Points on each side of a NACA section: enough for the B-spline through
// them to follow the formula far closer than the mesh tolerance.
constexpr int kNacaPointsPerSide = 25;

}  // namespace

std::vector<SectionPoint> SectionOutline(const BladeSectionShape& section, double thicknessRatio)
{
    if (const auto* naca = std::get_if<NacaFourDigit>(&section))
        return NacaOutline(*naca, thicknessRatio, kNacaPointsPerSide);
    if (const auto* naca = std::get_if<NacaFiveDigit>(&section))
        return NacaFiveDigitOutline(*naca, thicknessRatio, kNacaPointsPerSide);
    return std::get<SectionCoordinates>(section).points;
}

std::string SectionChoiceTitle(const SectionChoice& section)
{
    std::string title = SectionTitle(section.shape);
    if (!section.thicknessRatio)
        return title;
    // Percent to two places, rounded, as a maker's table gives them.
    const long hundredths = std::lround(*section.thicknessRatio * 10000.0);
    const long own = std::lround(OwnThicknessRatio(section.shape) * 10000.0);
    if (hundredths == own)
        return title;
    char text[32];
    std::snprintf(text, sizeof text, " at %ld.%02ld %%", hundredths / 100, hundredths % 100);
    return title + text;
}

std::vector<SectionPoint> SectionChoiceOutline(const SectionChoice& section, int pointsPerSide)
{
    const double thickness = section.thicknessRatio.value_or(OwnThicknessRatio(section.shape));
    if (const auto* naca = std::get_if<NacaFourDigit>(&section.shape))
        return NacaOutline(*naca, thickness, pointsPerSide);
    if (const auto* naca = std::get_if<NacaFiveDigit>(&section.shape))
        return NacaFiveDigitOutline(*naca, thickness, pointsPerSide);
    const std::vector<SectionPoint>& points = std::get<SectionCoordinates>(section.shape).points;
    return section.thicknessRatio ? ScaledToThickness(points, thickness) : points;
}
