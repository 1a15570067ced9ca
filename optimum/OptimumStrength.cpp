#include "optimum/OptimumStrength.h"

#include "optimum/OptimumBlade.h"
#include "sections/SectionOutline.h"

#include <boost/math/tools/toms748_solve.hpp>

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

StrengthBlade StrengthBladeOf(const OptimumBlade& blade, const BuildableLimits& limits)
{
    StrengthBlade out;
    out.tipRadius = blade.propeller.diameter * 0.5;
    out.blades = blade.propeller.numBlades;
    const double hub = blade.propeller.hubRadius;
    const CSectionOutlines outlines(NacaFourDigit{});
    for (const OptimumStation& s : blade.stations) {
        const double ratio = ThicknessRatioAt(limits, s.radius, hub, out.tipRadius);
        out.stations.push_back({s.radius, s.chord, s.bladeAngle,
                                PropertiesOfOutline(outlines.At(ratio))});
    }
    return out;
}

JudgedStrength JudgeStrength(const OptimumBlade& blade, const StrengthBlade& strengthBlade,
                             const Material& material)
{
    const AnalysedPropeller& p = blade.propeller;
    return JudgeStrength(blade, strengthBlade, material,
                         Analyze(p, p.designAirspeed, p.designEngineSpeed));
}

JudgedStrength JudgeStrength(const OptimumBlade& blade, const StrengthBlade& strengthBlade,
                             const Material& material, const PerformancePoint& designPoint)
{
    return JudgeStrength(strengthBlade, blade.propeller, material, designPoint);
}

namespace {

// Integrals of a load per span q and of q rho over the span from a station
// outwards, as CSpanLoad takes them: linear between stations, falling as the
// square root of the distance to the tip from the last.
struct Outboard {
    double force = 0.0;
    double firstMoment = 0.0;

    double MomentAbout(double r) const { return firstMoment - r * force; }
};

Outboard Plus(const Outboard& outboard, double a, double b, double qa, double qb)
{
    const double h = b - a;
    return {outboard.force + h * (qa + qb) / 2.0,
            outboard.firstMoment + h * (qa * (2.0 * a + b) + qb * (a + 2.0 * b)) / 6.0};
}

Outboard ToTip(double r, double tip, double q)
{
    const double u = tip - r;
    return {q * (2.0 / 3.0) * u, q * (tip * (2.0 / 3.0) * u - 0.4 * u * u)};
}

// Integral of A r over [a, b] for A linear from areaA to areaB.
double AreaMoment(double a, double b, double areaA, double areaB)
{
    return (b - a) * (areaA * (2.0 * a + b) + areaB * (a + 2.0 * b)) / 6.0;
}

// A load of one blade at the loaded stations, hub to tip: thrust and
// tangential force per span (N/m).
struct Loads {
    std::vector<double> thrust;
    std::vector<double> tangential;
};

Loads LoadsOf(const PerformancePoint& point, unsigned blades)
{
    Loads loads;
    for (const StationPerformance& s : point.stations) {
        loads.thrust.push_back(s.thrustPerSpan / blades);
        loads.tangential.push_back(s.radius > 0.0 ? s.torquePerSpan / (blades * s.radius) : 0.0);
    }
    return loads;
}

}  // namespace

std::vector<double> ChordsHolding(const StrengthBlade& judgedBlade,
                                  const PerformancePoint& atRest,
                                  const PerformancePoint& designPoint, const Material& material,
                                  std::span<const double> restExponents,
                                  std::span<const double> narrowest, double least, double aim,
                                  double longest)
{
    const std::size_t n = judgedBlade.stations.size();
    const Loads rest = LoadsOf(atRest, judgedBlade.blades);
    const Loads design = LoadsOf(designPoint, judgedBlade.blades);
    const std::size_t loaded = std::min(rest.thrust.size(), n);
    const double omega = 2.0 * std::numbers::pi * designPoint.engineSpeed;
    const double spin = material.density * omega * omega;
    const double tip = judgedBlade.tipRadius;

    std::vector<double> chords(n, 0.0);
    // What the stations outboard of the one in hand carry, at their chords found.
    Outboard restThrust, restTangential, designThrust, designTangential;
    double areaMoment = 0.0;
    double nextArea = 0.0;
    double nextRestThrust = 0.0;
    double nextRestTangential = 0.0;
    for (std::size_t i = n; i-- > 0;) {
        const StrengthStation& judgedStation = judgedBlade.stations[i];
        const double r = judgedStation.radius;
        const bool last = i + 1 == n;
        const double nextRadius = last ? tip : judgedBlade.stations[i + 1].radius;
        const bool lastLoaded = i + 1 == loaded;
        const double judgedChord = judgedStation.chord;
        // The load at rest at a chord, as the judged blade's grows with it.
        const auto grownBy = [&](double chord) {
            return i < loaded && judgedChord > 0.0 ? std::pow(chord / judgedChord, restExponents[i])
                                                   : 0.0;
        };
        struct Carried {
            Outboard restThrust, restTangential, designThrust, designTangential;
            double area, areaMoment;
        };
        const auto carried = [&](double chord) {
            Carried c;
            c.area = judgedStation.section.area * chord * chord;
            c.areaMoment = areaMoment + (last ? AreaMoment(r, tip, c.area, c.area)
                                              : AreaMoment(r, nextRadius, c.area, nextArea));
            if (i < loaded) {
                const double grown = grownBy(chord);
                const auto with = [&](const Outboard& out, double q, double next) {
                    return lastLoaded ? ToTip(r, tip, q) : Plus(out, r, nextRadius, q, next);
                };
                c.restThrust = with(restThrust, rest.thrust[i] * grown, nextRestThrust);
                c.restTangential =
                    with(restTangential, rest.tangential[i] * grown, nextRestTangential);
                c.designThrust = with(designThrust, design.thrust[i],
                                      lastLoaded ? 0.0 : design.thrust[i + 1]);
                c.designTangential = with(designTangential, design.tangential[i],
                                          lastLoaded ? 0.0 : design.tangential[i + 1]);
            }
            return c;
        };
        // The moments on the principal axes are linear in the thrust's and
        // the tangential force's.
        const PrincipalMoments perThrust = PrincipalMomentsOf(judgedStation, 1.0, 0.0);
        const PrincipalMoments perTangential = PrincipalMomentsOf(judgedStation, 0.0, 1.0);
        const SectionProperties& section = judgedStation.section;
        // The largest stress's magnitude at both points at a chord, among
        // all fibres (none given) or at the given one of each point; the
        // fibre of each point where it is largest.
        struct Stress {
            double largest = 0.0;
            std::array<std::size_t, 2> fibres{};
        };
        const auto stressAt = [&](double chord, const std::array<std::size_t, 2>* fibres) {
            const Carried c = carried(chord);
            const double centrifugal = spin * c.areaMoment / c.area;
            const double c3 = chord * chord * chord;
            const std::array<std::pair<Outboard, Outboard>, 2> points{
                std::pair{c.restThrust, c.restTangential},
                std::pair{c.designThrust, c.designTangential}};
            Stress stress;
            for (std::size_t k = 0; k < 2; ++k) {
                const double thrust = points[k].first.MomentAbout(r);
                const double tangential = points[k].second.MomentAbout(r);
                const double perA = (thrust * perThrust.a + tangential * perTangential.a) /
                                    (section.secondMomentA * c3);
                const double perB = (thrust * perThrust.b + tangential * perTangential.b) /
                                    (section.secondMomentB * c3);
                const std::size_t from = fibres ? (*fibres)[k] : 0;
                const std::size_t to = fibres ? from + 1 : section.fibres.size();
                for (std::size_t f = from; f < to; ++f) {
                    const double at = std::fabs(centrifugal + perA * section.fibres[f].a +
                                                perB * section.fibres[f].b);
                    if (at > stress.largest || f == from) {
                        stress.fibres[k] = f;
                        if (at > stress.largest)
                            stress.largest = at;
                    }
                }
            }
            return stress;
        };
        const auto holds = [&](double chord) {
            return material.tensileStrength / stressAt(chord, nullptr).largest;
        };

        double chord = narrowest[i];
        if (judgedChord > 0.0 && holds(chord) < least) {
            // Solved at the fibres where the stress is largest at the
            // judged chord, and again at those of the chord found while
            // they differ: the safety factor grows about as a power of the
            // chord, so its logarithm's root in the chord's takes few steps.
            std::array<std::size_t, 2> fibres = stressAt(judgedChord, nullptr).fibres;
            for (int attempt = 0; attempt < 3; ++attempt) {
                const auto excess = [&](double logChord) {
                    return std::log(material.tensileStrength /
                                    stressAt(std::exp(logChord), &fibres).largest / aim);
                };
                const double lo = std::log(narrowest[i]);
                const double hi = std::log(longest);
                const double fHi = excess(hi);
                if (fHi <= 0.0) {
                    chord = longest;
                } else {
                    std::uintmax_t iterations = 50;
                    const auto close = [](double a, double b) { return std::fabs(b - a) <= 1e-5; };
                    const auto [a, b] = boost::math::tools::toms748_solve(
                        excess, lo, hi, excess(lo), fHi, close, iterations);
                    chord = std::exp(b);
                }
                const std::array<std::size_t, 2> worst = stressAt(chord, nullptr).fibres;
                if (worst == fibres)
                    break;
                fibres = worst;
            }
        }
        chords[i] = chord;
        const Carried c = carried(chord);
        areaMoment = c.areaMoment;
        nextArea = c.area;
        if (i < loaded) {
            restThrust = c.restThrust;
            restTangential = c.restTangential;
            designThrust = c.designThrust;
            designTangential = c.designTangential;
            nextRestThrust = rest.thrust[i] * grownBy(chord);
            nextRestTangential = rest.tangential[i] * grownBy(chord);
        }
    }
    return chords;
}
