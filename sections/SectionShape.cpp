#include "sections/SectionShape.h"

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
    return std::get<SectionCoordinates>(section).name;
}
