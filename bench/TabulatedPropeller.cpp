#include "bench/TabulatedPropeller.h"

#include "analysis/ImportedPropeller.h"

#include <cmath>
#include <vector>

std::vector<Polar> TenCamberedPolars()
{
    std::vector<Polar> polars;
    for (const double re : {30e3, 40e3, 60e3, 80e3, 100e3, 130e3, 160e3, 200e3, 300e3, 500e3}) {
        Polar polar;
        polar.reynolds = re;
        const double quality = std::log(re / 30e3) / std::log(500e3 / 30e3);
        for (double a = -15.0; a <= 15.0 + 1e-9; a += 0.5) {
            const double lift = (0.09 + 0.015 * quality) * (a + 4.0);
            polar.rows.push_back({a, std::fmax(-0.6, std::fmin(lift, 1.1 + 0.4 * quality)),
                                  0.03 - 0.02 * quality + 0.0004 * a * a});
        }
        polars.push_back(polar);
    }
    return polars;
}

namespace {

BladeGeometry SixteenStations()
{
    BladeGeometry g;
    g.tipRadius = 0.127;
    for (int i = 0; i < 16; ++i) {
        const double x = 0.15 + 0.85 * i / 15.0;
        const double r = x * g.tipRadius;
        const double chord = g.tipRadius * (0.2 * std::sin(3.0 * x) * (1.05 - x) + 0.05);
        g.stations.push_back({r, chord, std::atan(0.1778 / (2.0 * 3.141592653589793 * r))});
    }
    return g;
}

}  // namespace

AnalysedPropeller TabulatedPropeller16Stations()
{
    return ImportedPropeller(SixteenStations(), 2, std::nullopt, TenCamberedPolars());
}
