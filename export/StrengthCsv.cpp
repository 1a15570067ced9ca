#include "export/StrengthCsv.h"

#include "export/NumberText.h"

#include <array>
#include <cstddef>
#include <numbers>

namespace {
constexpr double kMm = 1e3;
constexpr double kMm2 = 1e6;
constexpr double kMpa = 1e-6;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
}  // namespace

std::string StrengthCsv(const BladeStrength& strength)
{
    std::string out(kStrengthCsvHeader);
    out.push_back('\n');
    for (const StationStrength& s : strength.stations) {
        const std::array<double, 14> row{
            s.radius * kMm,
            s.chord * kMm,
            s.thickness * kMm,
            s.area * kMm2,
            s.centrifugalForce,
            s.centrifugalStress * kMpa,
            s.bendingStress * kMpa,
            s.stress * kMpa,
            s.safetyFactor,
            s.flapwiseMoment,
            s.edgewiseMoment,
            s.axialDeflection * kMm,
            s.tangentialDeflection * kMm,
            s.twist * kDegreesPerRadian,
        };
        std::array<double, 14> cleaned{};
        for (std::size_t i = 0; i < row.size(); ++i)
            cleaned[i] = row[i] + 0.0;  // no "-0" where nothing bends
        AppendCsvRow(out, cleaned);
    }
    return out;
}
