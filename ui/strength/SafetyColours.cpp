#include "ui/strength/SafetyColours.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kMmPerMetre = 1000.0;
constexpr Rgb kBreaks{0.80f, 0.10f, 0.08f};
constexpr Rgb kShort{0.98f, 0.80f, 0.10f};  // just short of the margin
constexpr Rgb kHolds{0.15f, 0.62f, 0.25f};

Rgb Between(const Rgb& a, const Rgb& b, double w)
{
    const float share = static_cast<float>(std::clamp(w, 0.0, 1.0));
    const auto mix = [share](float x, float y) { return x + (y - x) * share; };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

}  // namespace

Rgb SafetyFactorColour(double factor, double margin)
{
    if (!(factor > 1.0))
        return kBreaks;
    if (factor < margin)
        return Between(kBreaks, kShort, (factor - 1.0) / (margin - 1.0));
    return kHolds;
}

std::vector<float> SafetyFactorColours(const std::vector<float>& positions,
                                       const StrengthBlade& blade, const JudgedStrength& judged,
                                       double margin)
{
    std::vector<double> radii, factors;
    for (std::size_t i = 0; i < blade.stations.size(); ++i) {
        radii.push_back(blade.stations[i].radius * kMmPerMetre);
        factors.push_back(judged.SafetyFactorAt(i));
    }
    std::vector<float> colours;
    colours.reserve(positions.size());
    for (std::size_t v = 0; v + 2 < positions.size(); v += 3) {
        const double r = std::hypot(static_cast<double>(positions[v]),
                                    static_cast<double>(positions[v + 1]));
        Rgb colour = kHubColour;
        if (!radii.empty() && r >= radii.front()) {
            const auto next = std::upper_bound(radii.begin(), radii.end(), r);
            if (next == radii.end()) {
                colour = SafetyFactorColour(factors.back(), margin);
            } else {
                const std::size_t i = static_cast<std::size_t>(next - radii.begin());
                const double w = (r - radii[i - 1]) / (radii[i] - radii[i - 1]);
                // Linear in the factor between stations; infinite at a tip
                // without stress holds the station's own.
                const double a = factors[i - 1], b = factors[i];
                const double factor = std::isfinite(a) && std::isfinite(b) ? a + w * (b - a)
                                                                           : std::min(a, b);
                colour = SafetyFactorColour(factor, margin);
            }
        }
        colours.push_back(colour.red);
        colours.push_back(colour.green);
        colours.push_back(colour.blue);
    }
    return colours;
}
