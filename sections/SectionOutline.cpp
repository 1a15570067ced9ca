#include "sections/SectionOutline.h"

namespace {

// Points on each side of a NACA section: enough for the B-spline through
// them to follow the formula far closer than the mesh tolerance.
constexpr int kNacaPointsPerSide = 25;

}  // namespace

std::vector<SectionPoint> SectionOutline(const BladeSectionShape& section, double thicknessRatio)
{
    if (const auto* naca = std::get_if<NacaFourDigit>(&section))
        return NacaOutline(*naca, thicknessRatio, kNacaPointsPerSide);
    return std::get<SectionCoordinates>(section).points;
}
