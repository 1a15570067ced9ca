#include "sections/SectionShape.h"

#include "sections/SectionThickness.h"

namespace {

void AppendDigit(std::string& text, int digit) { text += static_cast<char>('0' + digit); }

}  // namespace

std::string SectionTitle(const BladeSectionShape& section)
{
    if (const auto* naca = std::get_if<NacaFourDigit>(&section)) {
        std::string digits = "NACA ";
        digits += static_cast<char>('0' + naca->camber);
        digits += static_cast<char>('0' + naca->position);
        digits += static_cast<char>('0' + naca->thickness / 10);
        digits += static_cast<char>('0' + naca->thickness % 10);
        return digits;
    }
    if (const auto* naca = std::get_if<NacaFiveDigit>(&section)) {
        std::string digits = "NACA ";
        AppendDigit(digits, naca->designLift);
        AppendDigit(digits, naca->position);
        AppendDigit(digits, 0);
        AppendDigit(digits, naca->thickness / 10);
        AppendDigit(digits, naca->thickness % 10);
        return digits;
    }
    return std::get<SectionCoordinates>(section).name;
}

double OwnThicknessRatio(const BladeSectionShape& section)
{
    if (const auto* naca = std::get_if<NacaFourDigit>(&section))
        return naca->thickness / 100.0;
    if (const auto* naca = std::get_if<NacaFiveDigit>(&section))
        return naca->thickness / 100.0;
    return ThicknessRatio(std::get<SectionCoordinates>(section).points);
}
